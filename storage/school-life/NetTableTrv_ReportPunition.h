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
#include "tables/school-life/TableTrv_ReportPunition.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetReportPunition {
  uint32_t Ident;
  TDateTime DateReport;
  uint32_t PlaceReport;
  uint32_t IdentLieuDossier;
  uint32_t IdentPersonnelSurveillant;
  uint32_t IdentProfesseurSurveillant;
  uint8_t Etat;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetReportPunition) == 29 && offsetof(TypeNetReportPunition, DateReport) == 4 &&
              offsetof(TypeNetReportPunition, PlaceReport) == 12 &&
              offsetof(TypeNetReportPunition, IdentLieuDossier) == 16 &&
              offsetof(TypeNetReportPunition, IdentPersonnelSurveillant) == 20 &&
              offsetof(TypeNetReportPunition, IdentProfesseurSurveillant) == 24 &&
              offsetof(TypeNetReportPunition, Etat) == 28);
MK_TYPEINFO_RECORD(TypeNetReportPunition, MK_CHAMP(TypeNetReportPunition, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetReportPunition, DateReport, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetReportPunition, PlaceReport, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetReportPunition, IdentLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetReportPunition, IdentPersonnelSurveillant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetReportPunition, IdentProfesseurSurveillant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetReportPunition, Etat, &TypeInfo_Byte));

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
