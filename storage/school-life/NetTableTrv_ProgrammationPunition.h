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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"

class TNetBase;

// Current record, 60 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetProgrammationPunition(CHAMP)                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                     \
  CHAMP(uint32_t, IdentPunition, &TypeInfo_Cardinal, Main)              \
  CHAMP(TDateTime, DateExecution, &TypeInfo_TDateTime, Copie)           \
  CHAMP(uint32_t, PlaceExecution, &TypeInfo_Cardinal, Copie)            \
  CHAMP(TypeDuree, DureeExecution, &TypeInfo_TypeDuree, Copie)          \
  CHAMP(uint32_t, IdentLieuDossier, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentPersonnelSurveillant, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentProfesseurSurveillant, &TypeInfo_Cardinal, Main) \
  CHAMP(TDateTime, DateRealisation, &TypeInfo_TDateTime, Copie)         \
  CHAMP(uint32_t, Etat, &TypeInfo_Cardinal, Main)                       \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)                   \
  CHAMP(uint32_t, IdentReportPunition, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetProgrammationPunition, 60);

// Grades product from 11 to below 12, 64 bytes as stored: the supervisor is
// an old agent, and the postponement a date.
#define MK_CHAMPS_TypeNetProgrammationPunitionVLMAvant12_0_0(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                     \
  CHAMP(uint32_t, IdentPunition, &TypeInfo_Cardinal, Main)              \
  CHAMP(TDateTime, DateExecution, &TypeInfo_TDateTime, Copie)           \
  CHAMP(uint32_t, PlaceExecution, &TypeInfo_Cardinal, Copie)            \
  CHAMP(TypeDuree, DureeExecution, &TypeInfo_TypeDuree, Copie)          \
  CHAMP(uint32_t, IdentLieuDossier, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentAgentSurveillant, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentProfesseurSurveillant, &TypeInfo_Cardinal, Main) \
  CHAMP(TDateTime, DateRealisation, &TypeInfo_TDateTime, Copie)         \
  CHAMP(uint32_t, Etat, &TypeInfo_Cardinal, Main)                       \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)                   \
  CHAMP(TDateTime, DateReport, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetProgrammationPunitionVLMAvant12_0_0, 64);

// Grades product below 11 (read raw), 328 bytes with the padding of its
// aligned layout; the state is one byte.
#define MK_CHAMPS_TypeNetProgrammationPunitionVLMAvant11_0_0(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                     \
  CHAMP(uint32_t, IdentPunition, &TypeInfo_Cardinal, Main)                              \
  CHAMP(TDateTime, DateExecution, &TypeInfo_TDateTime, Copie)                           \
  CHAMP(uint32_t, PlaceExecution, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(uint8_t[4], Bourrage1, &TypeInfo_Octets4, Aucune)                               \
  CHAMP(TypeDuree, DureeExecution, &TypeInfo_TypeDuree, Main)                           \
  CHAMP(uint32_t, IdentLieuDossier, &TypeInfo_Cardinal, Main)                           \
  CHAMP(uint32_t, IdentAgentSurveillant, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, IdentProfesseurSurveillant, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint8_t[4], Bourrage2, &TypeInfo_Octets4, Aucune)                               \
  CHAMP(TDateTime, DateRealisation, &TypeInfo_TDateTime, Copie)                         \
  CHAMP(uint8_t, Etat, &TypeInfo_Byte, Main)                                            \
  CHAMP(TypeChaineCourte255Ansi, Commentaire, &TypeInfo_TypeChaineCourte255Ansi, Copie) \
  CHAMP(uint8_t[7], Bourrage3, &TypeInfo_Octets7, Aucune)                               \
  CHAMP(TDateTime, DateReport, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetProgrammationPunitionVLMAvant11_0_0, 328);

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
