#pragma once
// Stored form of the scheduled punishment sessions (PROGRAMMATIONPUNITION,
// file ".PRP"). The current record is written field by field, the state as
// a 32-bit value. The grades product below 12 kept the supervising old agent
// (turned into today's staff through "AgentVlmEnPersonnel") and a
// postponement date instead of a postponement row: while such a record is
// read, a postponement row is created for its date through the
// postponements' service, one per schedule. Below 11 the record was an
// aligned one with a single-byte comment. The old forms are read only.
// Layouts and examples: storage/school-life/format-punitions-sanctions.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/Duree.h"
#include "platform/DateHeure.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"

class TNetBase;

// Current record, 60 bytes as stored (the text counts 4).
struct TypeNetProgrammationPunition {
  uint32_t Ident;
  uint32_t IdentPunition;
  TDateTime DateExecution;
  uint32_t PlaceExecution;
  TypeDuree DureeExecution;
  uint32_t IdentLieuDossier;
  uint32_t IdentPersonnelSurveillant;
  uint32_t IdentProfesseurSurveillant;
  TDateTime DateRealisation;
  uint32_t Etat;
  Chaine Commentaire;
  uint32_t IdentReportPunition;
};
MK_TYPEINFO_RECORD(TypeNetProgrammationPunition, MK_CHAMP(TypeNetProgrammationPunition, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunition, IdentPunition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunition, DateExecution, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProgrammationPunition, PlaceExecution, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunition, DureeExecution, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProgrammationPunition, IdentLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunition, IdentPersonnelSurveillant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunition, IdentProfesseurSurveillant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunition, DateRealisation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProgrammationPunition, Etat, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunition, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetProgrammationPunition, IdentReportPunition, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetProgrammationPunition) == 60);

// Grades product from 11 to below 12, 64 bytes as stored: the supervisor is
// an old agent, and the postponement a date.
struct TypeNetProgrammationPunitionVLMAvant12_0_0 {
  uint32_t Ident;
  uint32_t IdentPunition;
  TDateTime DateExecution;
  uint32_t PlaceExecution;
  TypeDuree DureeExecution;
  uint32_t IdentLieuDossier;
  uint32_t IdentAgentSurveillant;
  uint32_t IdentProfesseurSurveillant;
  TDateTime DateRealisation;
  uint32_t Etat;
  Chaine Commentaire;
  TDateTime DateReport;
};
MK_TYPEINFO_RECORD(TypeNetProgrammationPunitionVLMAvant12_0_0,
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant12_0_0, IdentPunition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant12_0_0, DateExecution, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant12_0_0, PlaceExecution, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant12_0_0, DureeExecution, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant12_0_0, IdentLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant12_0_0, IdentAgentSurveillant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant12_0_0, IdentProfesseurSurveillant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant12_0_0, DateRealisation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant12_0_0, Etat, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant12_0_0, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant12_0_0, DateReport, &TypeInfo_TDateTime));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetProgrammationPunitionVLMAvant12_0_0) == 64);

#pragma pack(push, 1)
// Grades product below 11 (read raw), 328 bytes with the padding of its
// aligned layout; the state is one byte.
struct TypeNetProgrammationPunitionVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentPunition;
  TDateTime DateExecution;
  uint32_t PlaceExecution;
  uint8_t Bourrage1[4];
  TypeDuree DureeExecution;
  uint32_t IdentLieuDossier;
  uint32_t IdentAgentSurveillant;
  uint32_t IdentProfesseurSurveillant;
  uint8_t Bourrage2[4];
  TDateTime DateRealisation;
  uint8_t Etat;
  TypeChaineCourte255Ansi Commentaire;
  uint8_t Bourrage3[7];
  TDateTime DateReport;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetProgrammationPunitionVLMAvant11_0_0) == 328 &&
              offsetof(TypeNetProgrammationPunitionVLMAvant11_0_0, DureeExecution) == 24 &&
              offsetof(TypeNetProgrammationPunitionVLMAvant11_0_0, IdentLieuDossier) == 32 &&
              offsetof(TypeNetProgrammationPunitionVLMAvant11_0_0, DateRealisation) == 48 &&
              offsetof(TypeNetProgrammationPunitionVLMAvant11_0_0, Etat) == 56 &&
              offsetof(TypeNetProgrammationPunitionVLMAvant11_0_0, Commentaire) == 57 &&
              offsetof(TypeNetProgrammationPunitionVLMAvant11_0_0, DateReport) == 320);
MK_TYPEINFO_RECORD(TypeNetProgrammationPunitionVLMAvant11_0_0,
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, IdentPunition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, DateExecution, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, PlaceExecution, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, Bourrage1, &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, DureeExecution, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, IdentLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, IdentAgentSurveillant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, IdentProfesseurSurveillant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, DateRealisation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, Etat, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, Commentaire, &TypeInfo_TypeChaineCourte255Ansi),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, Bourrage3, &TypeInfo_Octets7),
                   MK_CHAMP(TypeNetProgrammationPunitionVLMAvant11_0_0, DateReport, &TypeInfo_TDateTime));

// References: the punishment is required; the place, the supervisors and
// the postponement may be 0. An unknown state is reported and read as
// EP_NonDetermine.
class TNetProgrammationPunition : public TNetXiTrvType<TypeProgrammationPunition, TypeNetProgrammationPunition,
                                                       &TypeInfo_TypeNetProgrammationPunition> {
  MK_CLASSE(TNetProgrammationPunition);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetProgrammationPunition& ANet, TypeProgrammationPunition& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeProgrammationPunition& AArticle, TypeNetProgrammationPunition& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetProgrammationPunitionVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeProgrammationPunition, TypeNetProgrammationPunitionVLMAvant12_0_0,
                                 &TypeInfo_TypeNetProgrammationPunitionVLMAvant12_0_0> {
  MK_CLASSE(TNetProgrammationPunitionVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProgrammationPunitionVLMAvant12_0_0& ANet, TypeProgrammationPunition& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetProgrammationPunitionVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeProgrammationPunition, TypeNetProgrammationPunitionVLMAvant11_0_0,
                                 &TypeInfo_TypeNetProgrammationPunitionVLMAvant11_0_0> {
  MK_CLASSE(TNetProgrammationPunitionVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProgrammationPunitionVLMAvant11_0_0& ANet, TypeProgrammationPunition& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

namespace NetTableTrv_ProgrammationPunition {
// The postponement row an old schedule's date stands for: a new row made
// through the base's postponements' service when ADateReport is above 0;
// 0 for no date, and when the service is missing or raises (swallowed: the
// schedule is still loaded, without postponement).
uint32_t CreerReportDeDate(TNetXiTrv* ANetXi, TDateTime ADateReport);
}  // namespace NetTableTrv_ProgrammationPunition

class TInstanciateurProgrammationPunition {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // 10.0.0.0 in the grades product, in every version of the others; the
  // grades product below 11, then below 12, reads its older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
