#pragma once
// Stored form of the postponed punishment sessions (REPORTPUNITION, in the
// base's main file only). One record, 29 packed bytes, in every product
// that stores the table; the grades product below 12 has none (its
// postponements are made from the dates of its old schedules and live in
// memory only).
// Layouts and examples: storage/school-life/format-punitions-sanctions.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "platform/DateHeure.h"
#include "storage/common/ChampsStockes.h"
#include "tables/school-life/TableTrv_ReportPunition.h"

class TNetBase;

#define MK_CHAMPS_TypeNetReportPunition(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                     \
  CHAMP(TDateTime, DateReport, &TypeInfo_TDateTime, Copie)              \
  CHAMP(uint32_t, PlaceReport, &TypeInfo_Cardinal, Copie)               \
  CHAMP(uint32_t, IdentLieuDossier, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentPersonnelSurveillant, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentProfesseurSurveillant, &TypeInfo_Cardinal, Main) \
  CHAMP(uint8_t, Etat, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetReportPunition, 29);

// References: place and supervisors, none required. An unknown state is
// reported and read as EP_NonDetermine.
class TNetReportPunition
    : public TNetXiTrvType<TypeReportPunition, TypeNetReportPunition, &TypeInfo_TypeNetReportPunition> {
  MK_CLASSE(TNetReportPunition);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetReportPunition& ANet, TypeReportPunition& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeReportPunition& AArticle, TypeNetReportPunition& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurReportPunition {
 public:
  // Registered in the base's main file, stored from 20.0.0.0 in the
  // integrated base and the timetable product, 12.0.0.0 in the grades
  // product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
