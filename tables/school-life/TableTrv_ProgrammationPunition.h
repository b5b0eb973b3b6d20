#pragma once
// The scheduled slots in which punishments are carried out: the day, the
// place (stored plus one, 0 when none is set) and length of the slot, where
// it is held, who supervises it, whether and when it was carried out, and
// its postponement. A punishment with slots cannot be deleted before them.
// No row is refused modification or deletion. Main thread only.
#include <cstdint>

#include "foundation/Duree.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/Type_EtatPunition.h"

class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;
class TXiPunition;
class TXiReportPunition;

struct TypeProgrammationPunition {
  uint32_t Ident;
  uint32_t NumeroPunition;  // TXiPunition, never 0
  TDateTime DateExecution;
  // The slot's place plus one; 0 when no place is set.
  uint32_t PlaceExecution;
  TypeDuree DureeExecution;
  uint32_t NumeroLieuDossier;            // TXiLieuDossier, 0 for none
  uint32_t NumeroPersonnelSurveillant;   // TXiPersonnel, 0 for none
  uint32_t NumeroProfesseurSurveillant;  // TXiProfesseur, 0 for none
  TDateTime DateRealisation;
  TypeEtatPunition Etat;
  Chaine Commentaire;
  uint32_t NumeroReportPunition;  // TXiReportPunition, 0 for none
};
MK_TYPEINFO_RECORD(TypeProgrammationPunition, MK_CHAMP(TypeProgrammationPunition, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProgrammationPunition, NumeroPunition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProgrammationPunition, DateExecution, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeProgrammationPunition, PlaceExecution, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProgrammationPunition, DureeExecution, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeProgrammationPunition, NumeroLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProgrammationPunition, NumeroPersonnelSurveillant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProgrammationPunition, NumeroProfesseurSurveillant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProgrammationPunition, DateRealisation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeProgrammationPunition, Etat, &TypeInfo_TypeEtatPunition),
                   MK_CHAMP(TypeProgrammationPunition, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeProgrammationPunition, NumeroReportPunition, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeProgrammationPunition);

class TXiProgrammationPunition_Base : public TXiClientServeur<TypeProgrammationPunition> {
  MK_CLASSE(TXiProgrammationPunition_Base);

 public:
  TXiProgrammationPunition_Base(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                TXiPunition* APunitions, TXiReportPunition* AReports);

  // The punishment (0 not allowed); the others allow 0.
  void DeclarerReferences() override;
  // The punishment's slots by DateExecution, then PlaceExecution.
  TCardinalDynArray NumerosProgrammationsDePunition(uint32_t ANumeroPunition);

  TXiLieuDossier* FLieux;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiPunition* FPunitions;
  TXiReportPunition* FReports;
  TIndexComparaison<TypeProgrammationPunition>* FIndexPunitionDatePlace;      // 1
  TIndexComparaison<TypeProgrammationPunition>* FIndexLieu;                   // 2
  TIndexComparaison<TypeProgrammationPunition>* FIndexPersonnelSurveillant;   // 3
  TIndexComparaison<TypeProgrammationPunition>* FIndexProfesseurSurveillant;  // 4
  TIndexComparaison<TypeProgrammationPunition>* FIndexReport;                 // 5
};

class TXiProgrammationPunition : public TXiProgrammationPunition_Base {
  MK_CLASSE(TXiProgrammationPunition);

 public:
  TXiProgrammationPunition(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                           TXiPunition* APunitions, TXiReportPunition* AReports);

  // The punishment's only slot; 0 when it has none or several, APlusieurs
  // telling the two apart.
  uint32_t NumeroProgrammationUniqueDePunition(uint32_t ANumeroPunition, bool& APlusieurs);
  // PlaceExecution - 1, or -1 when no place is set or there is no such slot
  // (64-bit: every stored place keeps its value).
  int64_t PlaceExecutionDe(uint32_t ANumero);
  // By ascending article number.
  TCardinalDynArray NumerosProgrammationsDeLieu(uint32_t ANumero);
  TCardinalDynArray NumerosProgrammationsDePersonnel(uint32_t ANumero);
  TCardinalDynArray NumerosProgrammationsDeProfesseur(uint32_t ANumero);
  TCardinalDynArray NumerosProgrammationsDeReport(uint32_t ANumero);
};
