#pragma once
// Stored form of the internship sessions (SESSIONDESTAGE, file ".SDS").
// The current record is written field by field; the grades product below
// 20 also held the session's first and last dates (a short string for the
// label; below 11 an aligned raw record with a single-byte short string),
// read only: a post-read converter moves the dates to the session dates
// table once the base is read. Layouts: storage/internships/format-stages.md.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <map>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ListeIntervalDatetime.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/internships/TableTrv_SessionDeStage.h"

class TBaseXiTrv;
class TNetBase;

// Current record, 12 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSessionDeStage(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)   \
  CHAMP(uint32_t, IdentTypeDeStage, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetSessionDeStage, 12);

// Grades product below 20, 536 bytes.
#define MK_CHAMPS_TypeNetSessionDeStageVLMAvantTarvik(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                        \
  CHAMP(TypeChaineCourte255, Libelle, &TypeInfo_TypeChaineCourte255, Main) \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)                   \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)                     \
  CHAMP(uint32_t, IdentTypeDeStage, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSessionDeStageVLMAvantTarvik, 536);
// Grades product below 11 (read raw), 288 bytes, aligned as written.
#define MK_CHAMPS_TypeNetSessionDeStageVLMAvant11_0_0(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                \
  CHAMP(TypeChaineCourte255Ansi, Libelle, &TypeInfo_TypeChaineCourte255Ansi, Main) \
  CHAMP(uint8_t[4], Bourrage1, &TypeInfo_Octets4, Aucune)                          \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)                           \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)                             \
  CHAMP(uint32_t, IdentTypeDeStage, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint8_t[4], Bourrage2, &TypeInfo_Octets4, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSessionDeStageVLMAvant11_0_0, 288);

// The dates of the grades product's sessions, by old ident; once the base
// is read, one session dates row per session that was loaded (failures
// skipped). Owned by the base's converter dictionary
// ("DatesSessionDeStage").
class TConvertisseurDatesSessionDeStageVLMAvantTarvik : public TObjetInterfacable, public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurDatesSessionDeStageVLMAvantTarvik);

 public:
  explicit TConvertisseurDatesSessionDeStageVLMAvantTarvik(TBaseXiTrv* ABaseXi);
  // A second pair for the same ident replaces the first.
  void AjouterDates(uint32_t AIdent, TDateTime ADateDebut, TDateTime ADateFin);
  void TraiterPostLecture() override;
  const std::map<uint32_t, TypeIntervalDatetime>& Dates() const { return FDates; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseXiTrv* FBaseXi;
  std::map<uint32_t, TypeIntervalDatetime> FDates;
};

namespace NetTableTrv_SessionDeStage {
inline constexpr char16_t cConvertisseurDatesSessionDeStage[] = u"DatesSessionDeStage";
// Hands the dates of an old session to the "DatesSessionDeStage" converter
// of the mapping's base; nothing when there is none.
void EnregistrerDatesSessionDeStage(TNetXi* ANetXi, uint32_t AIdent, TDateTime ADateDebut, TDateTime ADateFin);
}  // namespace NetTableTrv_SessionDeStage

// The kind of internship translated (required).
class TNetSessionDeStage
    : public TNetXiTrvType<TypeSessionDeStage, TypeNetSessionDeStage, &TypeInfo_TypeNetSessionDeStage> {
  MK_CLASSE(TNetSessionDeStage);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSessionDeStage& ANet, TypeSessionDeStage& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSessionDeStage& AArticle, TypeNetSessionDeStage& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetSessionDeStageVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeSessionDeStage, TypeNetSessionDeStageVLMAvantTarvik,
                                 &TypeInfo_TypeNetSessionDeStageVLMAvantTarvik> {
  MK_CLASSE(TNetSessionDeStageVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSessionDeStageVLMAvantTarvik& ANet, TypeSessionDeStage& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSessionDeStageVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeSessionDeStage, TypeNetSessionDeStageVLMAvant11_0_0,
                                 &TypeInfo_TypeNetSessionDeStageVLMAvant11_0_0> {
  MK_CLASSE(TNetSessionDeStageVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSessionDeStageVLMAvant11_0_0& ANet, TypeSessionDeStage& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSessionDeStage {
 public:
  // ".SDS", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, from 10.0.0.0 in the grades product; registers
  // "DatesSessionDeStage" for a grades base below 20.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
