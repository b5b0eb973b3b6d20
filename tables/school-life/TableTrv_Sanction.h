#pragma once
// The sanctions decided against pupils: their nature (and through it their
// kind), the incident-file object (mandatory), who asked for them, and for
// exclusions their dates, duration and first half-day; the letter and SMS.
// Sanctions are elements of incident files. The attendance page asks which
// exclusion is in force on a day. No row is refused modification or
// deletion. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_JoursSemaine.h"
#include "tables/school-life/Type_GenreSanction.h"

class TXiEleve;
class TXiLettreType;
class TXiNatureSanction;
class TXiObjetDossier;
class TXiPersonnel;
class TXiSMSType;

// The unit of a sanction's duration.
enum TypeGenreDureeSanction : uint8_t { DS_Jour, DS_Semaine, DS_Mois };
MK_TYPEINFO_ENUMERATION(TypeGenreDureeSanction, u"DS_Jour", u"DS_Semaine", u"DS_Mois");

// Half-days of a day, one byte: 1 the morning, 2 the afternoon, 3 both.
using TypeDemiJournees = TEnsemble<TypeDemiJournee, 0, 1>;
MK_TYPEINFO_ENSEMBLE(TypeDemiJournees, &TypeInfo_TypeDemiJournee);
static_assert(sizeof(TypeDemiJournees) == 1);

struct TypeSanction {
  uint32_t Ident;
  TDateTime DateDemande;
  uint32_t NumeroObjetDossier;    // TXiObjetDossier, never 0
  uint32_t NumeroNatureSanction;  // TXiNatureSanction, never 0
  uint32_t NumeroEleve;           // TXiEleve, 0 allowed
  uint32_t NumeroPersonnel;       // TXiPersonnel, 0 for none
  TDateTime DateDebut;            // exclusions
  TDateTime DateFin;              // exclusions
  Chaine Commentaire;
  float Duree;  // in units of GenreDuree
  TypeGenreDureeSanction GenreDuree;
  TypeDemiJournee DemiJourneeDebut;
  uint32_t NumeroLettreType;  // TXiLettreType, 0 for none
  uint32_t NumeroSMSType;     // TXiSMSType, 0 for none
  Boolean LettreEnvoyee;
  Boolean SMSEnvoye;
};
MK_TYPEINFO_RECORD(TypeSanction, MK_CHAMP(TypeSanction, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSanction, DateDemande, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeSanction, NumeroObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSanction, NumeroNatureSanction, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSanction, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSanction, NumeroPersonnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSanction, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeSanction, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeSanction, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeSanction, Duree, &TypeInfo_Single),
                   MK_CHAMP(TypeSanction, GenreDuree, &TypeInfo_TypeGenreDureeSanction),
                   MK_CHAMP(TypeSanction, DemiJourneeDebut, &TypeInfo_TypeDemiJournee),
                   MK_CHAMP(TypeSanction, NumeroLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSanction, NumeroSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSanction, LettreEnvoyee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeSanction, SMSEnvoye, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeSanction);

class TXiSanction_Base : public TXiClientServeur<TypeSanction> {
  MK_CLASSE(TXiSanction_Base);

 public:
  TXiSanction_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiNatureSanction* ANatures,
                   TXiObjetDossier* AObjets, TXiPersonnel* APersonnels, TXiSMSType* ASMSTypes);

  // The nature and the object (0 not allowed); the others allow 0.
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiLettreType* FLettresTypes;
  TXiNatureSanction* FNatures;
  TXiObjetDossier* FObjets;
  TXiPersonnel* FPersonnels;
  TXiSMSType* FSMSTypes;
  TIndexComparaison<TypeSanction>* FIndexEleveDate;     // 1
  TIndexComparaison<TypeSanction>* FIndexEleveNature;   // 2
  TIndexComparaison<TypeSanction>* FIndexLettreType;    // 3
  TIndexComparaison<TypeSanction>* FIndexNature;        // 4
  TIndexComparaison<TypeSanction>* FIndexObjetDossier;  // 5
  TIndexComparaison<TypeSanction>* FIndexPersonnel;     // 6
  TIndexComparaison<TypeSanction>* FIndexSMSType;       // 7
};

class TXiSanction : public TXiSanction_Base {
  MK_CLASSE(TXiSanction);

 public:
  TXiSanction(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiNatureSanction* ANatures, TXiObjetDossier* AObjets,
              TXiPersonnel* APersonnels, TXiSMSType* ASMSTypes);

  // The pupil's sanctions by nature, then number.
  TCardinalDynArray NumerosSanctionsDEleve(uint32_t ANumeroEleve);
  // By ascending article number.
  TCardinalDynArray NumerosSanctionsDeLettreType(uint32_t ANumero);
  TCardinalDynArray NumerosSanctionsDeNature(uint32_t ANumero);
  TCardinalDynArray NumerosSanctionsDObjet(uint32_t ANumero);
  TCardinalDynArray NumerosSanctionsDePersonnel(uint32_t ANumero);
  TCardinalDynArray NumerosSanctionsDeSMSType(uint32_t ANumero);
  // The pupil's sanctions (order of NumerosSanctionsDEleve) asked for
  // between the two dates, both included; and their count.
  TCardinalDynArray NumerosSanctionsDEleveEntreDates(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  int32_t NombreSanctionsDEleveEntreDates(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // The sanction and its nature exist and the nature is a temporary
  // exclusion.
  bool EstExclusionTemporaire(uint32_t ANumero);
  // The duration in days: ADuree for days, x 7 for weeks, x 30 for months
  // (in single precision), 0 for any other unit.
  static float DureeEnJours(TypeGenreDureeSanction AGenreDuree, float ADuree);
  // The pupil's first sanction (by nature, then number) of the kind
  // AGenreSanction in force on the day ADate for the half-days
  // ADemiJournees; 0 when none. EExceptionArticleInexistant when a
  // sanction's nature is missing.
  uint32_t NumeroSanctionEnVigueur(uint32_t ANumeroEleve, TypeGenreSanction AGenreSanction, TDateTime ADate,
                                   TypeDemiJournees ADemiJournees);
};
