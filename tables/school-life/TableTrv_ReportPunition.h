#pragma once
// The postponed slots of punishments: the day and place of the new slot,
// where it is held, who supervises it, and whether it was carried out.
// A scheduled slot points to its postponement. No row is refused
// modification or deletion. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/Type_EtatPunition.h"

class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;

struct TypeReportPunition {
  uint32_t Ident;
  TDateTime DateReport;
  // Stored as the punishment services give it.
  uint32_t PlaceReport;
  uint32_t NumeroLieuDossier;            // TXiLieuDossier, 0 for none
  uint32_t NumeroPersonnelSurveillant;   // TXiPersonnel, 0 for none
  uint32_t NumeroProfesseurSurveillant;  // TXiProfesseur, 0 for none
  TypeEtatPunition Etat;
};
MK_TYPEINFO_RECORD(TypeReportPunition, MK_CHAMP(TypeReportPunition, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeReportPunition, DateReport, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeReportPunition, PlaceReport, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeReportPunition, NumeroLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeReportPunition, NumeroPersonnelSurveillant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeReportPunition, NumeroProfesseurSurveillant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeReportPunition, Etat, &TypeInfo_TypeEtatPunition));
MK_DECLARER_ARTICLE(TypeReportPunition);

class TXiReportPunition_Base : public TXiClientServeur<TypeReportPunition> {
  MK_CLASSE(TXiReportPunition_Base);

 public:
  TXiReportPunition_Base(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs);

  // Place and supervisors, 0 allowed.
  void DeclarerReferences() override;

  TXiLieuDossier* FLieux;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeReportPunition>* FIndexDatePlace;              // 1
  TIndexComparaison<TypeReportPunition>* FIndexLieu;                   // 2
  TIndexComparaison<TypeReportPunition>* FIndexPersonnelSurveillant;   // 3
  TIndexComparaison<TypeReportPunition>* FIndexProfesseurSurveillant;  // 4
};

class TXiReportPunition : public TXiReportPunition_Base {
  MK_CLASSE(TXiReportPunition);

 public:
  TXiReportPunition(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs);

  // By ascending article number.
  TCardinalDynArray NumerosReportsDeLieu(uint32_t ANumero);
  TCardinalDynArray NumerosReportsDePersonnel(uint32_t ANumero);
  TCardinalDynArray NumerosReportsDeProfesseur(uint32_t ANumero);
};
