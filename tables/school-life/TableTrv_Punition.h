#pragma once
// The punishments given to pupils: their nature (and through it their kind),
// when and by whom they were asked for, the incident-file object, the
// circumstances, the letter and SMS, and for a course exclusion the place of
// the course the pupil was excluded from. Punishments are elements of
// incident files. No row is refused modification or deletion. Main thread
// only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/Type_GenrePunition.h"

class TXiEleve;
class TXiLettreType;
class TXiMatiere;
class TXiNaturePunition;
class TXiObjetDossier;
class TXiPersonnel;
class TXiProfesseur;
class TXiSMSType;

struct TypePunition {
  uint32_t Ident;
  uint32_t NumeroEleve;           // TXiEleve, 0 allowed
  uint32_t NumeroNaturePunition;  // TXiNaturePunition, never 0
  TDateTime DateDemande;
  uint32_t NumeroPersonnelDemandeur;   // TXiPersonnel, 0 for none
  uint32_t NumeroProfesseurDemandeur;  // TXiProfesseur, 0 for none
  uint32_t NumeroObjetDossier;         // TXiObjetDossier, 0 for none
  Chaine Circonstance;
  Chaine CommentaireDemande;
  uint32_t NumeroLettreType;  // TXiLettreType, 0 for none
  uint32_t NumeroSMSType;     // TXiSMSType, 0 for none
  Boolean LettreEnvoyee;
  Boolean SMSEnvoye;
  // For a course exclusion: the place of the course the pupil left.
  uint32_t PlaceExclusion;
  uint32_t NumeroMatiere;  // TXiMatiere, 0 for none
  // Stored as the punishment services give it.
  uint32_t DureePunition;
  Boolean RetenueMultiple;
};
MK_TYPEINFO_RECORD(TypePunition, MK_CHAMP(TypePunition, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePunition, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePunition, NumeroNaturePunition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePunition, DateDemande, &TypeInfo_TDateTime),
                   MK_CHAMP(TypePunition, NumeroPersonnelDemandeur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePunition, NumeroProfesseurDemandeur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePunition, NumeroObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePunition, Circonstance, &TypeInfo_String),
                   MK_CHAMP(TypePunition, CommentaireDemande, &TypeInfo_String),
                   MK_CHAMP(TypePunition, NumeroLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePunition, NumeroSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePunition, LettreEnvoyee, &TypeInfo_Boolean),
                   MK_CHAMP(TypePunition, SMSEnvoye, &TypeInfo_Boolean),
                   MK_CHAMP(TypePunition, PlaceExclusion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePunition, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePunition, DureePunition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePunition, RetenueMultiple, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypePunition);

class TXiPunition_Base : public TXiClientServeur<TypePunition> {
  MK_CLASSE(TXiPunition_Base);

 public:
  TXiPunition_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMatiere* AMatieres, TXiNaturePunition* ANatures,
                   TXiObjetDossier* AObjets, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                   TXiSMSType* ASMSTypes);

  // The nature (0 not allowed); every other reference allows 0.
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiLettreType* FLettresTypes;
  TXiMatiere* FMatieres;
  TXiNaturePunition* FNatures;
  TXiObjetDossier* FObjets;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiSMSType* FSMSTypes;
  TIndexComparaison<TypePunition>* FIndexEleveDate;            // 1
  TIndexComparaison<TypePunition>* FIndexEleveNatureDate;      // 2
  TIndexComparaison<TypePunition>* FIndexEleveNaturePlace;     // 3
  TIndexComparaison<TypePunition>* FIndexNatureDateEleve;      // 4
  TIndexComparaison<TypePunition>* FIndexLettreType;           // 5
  TIndexComparaison<TypePunition>* FIndexMatiere;              // 6
  TIndexComparaison<TypePunition>* FIndexObjetDossier;         // 7
  TIndexComparaison<TypePunition>* FIndexPersonnelDemandeur;   // 8
  TIndexComparaison<TypePunition>* FIndexProfesseurDemandeur;  // 9
  TIndexComparaison<TypePunition>* FIndexSMSType;              // 10
};

class TXiPunition : public TXiPunition_Base {
  MK_CLASSE(TXiPunition);

 public:
  TXiPunition(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMatiere* AMatieres, TXiNaturePunition* ANatures,
              TXiObjetDossier* AObjets, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs, TXiSMSType* ASMSTypes);

  // The pupil's punishments by nature, then PlaceExclusion, then number.
  TCardinalDynArray NumerosPunitionsDEleve(uint32_t ANumeroEleve);
  // The nature's punishments by DateDemande, then pupil.
  TCardinalDynArray NumerosPunitionsDeNature(uint32_t ANumero);
  // By ascending article number; the staff-member and teacher finders read
  // who asked for the punishment.
  TCardinalDynArray NumerosPunitionsDeLettreType(uint32_t ANumero);
  TCardinalDynArray NumerosPunitionsDeMatiere(uint32_t ANumero);
  TCardinalDynArray NumerosPunitionsDObjet(uint32_t ANumero);
  TCardinalDynArray NumerosPunitionsDePersonnel(uint32_t ANumero);
  TCardinalDynArray NumerosPunitionsDeProfesseur(uint32_t ANumero);
  TCardinalDynArray NumerosPunitionsDeSMSType(uint32_t ANumero);
  // The pupil's punishments (order of NumerosPunitionsDEleve) asked for
  // between the two dates, both included; and their count.
  TCardinalDynArray NumerosPunitionsDEleveEntreDates(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  int32_t NombrePunitionsDEleveEntreDates(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // The pupil's punishments of the built-in course-exclusion nature asked
  // for exactly at ADate.
  TCardinalDynArray NumerosExclusionsCoursDEleveALaDate(uint32_t ANumeroEleve, TDateTime ADate);
  // The pupil's course exclusions (DateDemande order) whose PlaceExclusion
  // lies between the two places, both included.
  TCardinalDynArray NumerosExclusionsCoursDEleveEntrePlaces(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                            uint32_t APlaceFin);
  // The kind of the record's nature (GP_Autre when the nature is missing).
  TypeGenrePunition GenrePunitionDe(const TypePunition& ARecord);
  // The same for a stored punishment; EExceptionArticleInexistant when there
  // is no such punishment.
  TypeGenrePunition GenrePunitionDePunition(uint32_t ANumero);
  // The punishment exists and its object calls for a file.
  bool DossierObligatoire(uint32_t ANumero);
};
