#pragma once
// Stored form of the internship subjects (SUJETDESTAGE, file ".SJS"). The
// current record is written field by field; the grades product below 20
// kept the label in a short string, below 11 in a single-byte short string
// (read only). Layouts: storage/internships/format-stages.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/internships/TableTrv_SujetDeStage.h"

class TNetBase;

// Current record, 8 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSujetDeStage(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSujetDeStage, 8);

// Grades product below 20, 516 bytes.
#define MK_CHAMPS_TypeNetSujetDeStageVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)        \
  CHAMP(TypeChaineCourte255, Libelle, &TypeInfo_TypeChaineCourte255, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSujetDeStageVLMAvantTarvik, 516);
// Grades product below 11 (read raw), 260 bytes.
#define MK_CHAMPS_TypeNetSujetDeStageVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)        \
  CHAMP(TypeChaineCourte255Ansi, Libelle, &TypeInfo_TypeChaineCourte255Ansi, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSujetDeStageVLMAvant11_0_0, 260);
static_assert(sizeof(TypeNetSujetDeStageVLMAvantTarvik) == 516 && sizeof(TypeNetSujetDeStageVLMAvant11_0_0) == 260);

class TNetSujetDeStage : public TNetXiTrvCopie<TypeSujetDeStage, TypeNetSujetDeStage, &TypeInfo_TypeNetSujetDeStage> {
  MK_CLASSE(TNetSujetDeStage);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TNetSujetDeStageVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeSujetDeStage, TypeNetSujetDeStageVLMAvantTarvik,
                                 &TypeInfo_TypeNetSujetDeStageVLMAvantTarvik> {
  MK_CLASSE(TNetSujetDeStageVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSujetDeStageVLMAvantTarvik& ANet, TypeSujetDeStage& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSujetDeStageVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeSujetDeStage, TypeNetSujetDeStageVLMAvant11_0_0,
                                 &TypeInfo_TypeNetSujetDeStageVLMAvant11_0_0> {
  MK_CLASSE(TNetSujetDeStageVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSujetDeStageVLMAvant11_0_0& ANet, TypeSujetDeStage& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSujetDeStage {
 public:
  // ".SJS", stored from 20.0.0.0 in the integrated base, from 16.0.0.0 in
  // the timetable product, from 10.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
