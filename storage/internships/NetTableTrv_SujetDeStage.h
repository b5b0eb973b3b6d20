#pragma once
// Stored form of the internship subjects (SUJETDESTAGE, file ".SJS"). The
// current record is written field by field; the grades product below 20
// kept the label in a short string, below 11 in a single-byte short string
// (read only). Layouts: storage/internships/format-stages.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/internships/TableTrv_SujetDeStage.h"

class TNetBase;

// Current record, 8 bytes as stored (the text counts 4).
struct TypeNetSujetDeStage {
  uint32_t Ident;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeNetSujetDeStage, MK_CHAMP(TypeNetSujetDeStage, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSujetDeStage, Libelle, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSujetDeStage) == 8);

#pragma pack(push, 1)
// Grades product below 20, 516 bytes.
struct TypeNetSujetDeStageVLMAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte255 Libelle;
};
// Grades product below 11 (read raw), 260 bytes.
struct TypeNetSujetDeStageVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte255Ansi Libelle;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetSujetDeStageVLMAvantTarvik) == 516 && sizeof(TypeNetSujetDeStageVLMAvant11_0_0) == 260);
MK_TYPEINFO_RECORD(TypeNetSujetDeStageVLMAvantTarvik,
                   MK_CHAMP(TypeNetSujetDeStageVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSujetDeStageVLMAvantTarvik, Libelle, &TypeInfo_TypeChaineCourte255));
MK_TYPEINFO_RECORD(TypeNetSujetDeStageVLMAvant11_0_0,
                   MK_CHAMP(TypeNetSujetDeStageVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSujetDeStageVLMAvant11_0_0, Libelle, &TypeInfo_TypeChaineCourte255Ansi));

class TNetSujetDeStage : public TNetXiTrvType<TypeSujetDeStage, TypeNetSujetDeStage, &TypeInfo_TypeNetSujetDeStage> {
  MK_CLASSE(TNetSujetDeStage);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSujetDeStage& ANet, TypeSujetDeStage& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSujetDeStage& AArticle, TypeNetSujetDeStage& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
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
