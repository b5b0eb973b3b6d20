#pragma once
// Stored form of the links between a class and a training code (RELATIONCLASSEMEF, file ".RCM").
// Every reference is required: a missing article is reported in the row's errors
// and leaves the number 0.
// Grades bases below 12 stored idents of the older training-code table: they
// are first translated through "MEFVlmAvant12_GestionClePrimaire" of the
// converter dictionary (0 when the translator or the value is missing); a
// deletion command converts nothing in those formats.
// Layouts: storage/structure/format-relations-classes-dossiers.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/structure/TableTrv_RelationClasseMEF.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationClasseMEF(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)   \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentMEF, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationClasseMEF, 12);

// Grades product below 11: the same layout, older training-code idents.
using TypeNetRelationClasseMEFVLMAvant11_0_0 = TypeNetRelationClasseMEF;
// Grades product below 12: the same layout, older training-code idents.
using TypeNetRelationClasseMEFVLMAvant12_0_0 = TypeNetRelationClasseMEF;

class TNetRelationClasseMEF
    : public TNetXiTrvType<TypeRelationClasseMEF, TypeNetRelationClasseMEF, &TypeInfo_TypeNetRelationClasseMEF> {
  MK_CLASSE(TNetRelationClasseMEF);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationClasseMEF& ANet, TypeRelationClasseMEF& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationClasseMEF& AArticle, TypeNetRelationClasseMEF& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRelationClasseMEFVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationClasseMEF, TypeNetRelationClasseMEFVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationClasseMEF> {
  MK_CLASSE(TNetRelationClasseMEFVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationClasseMEFVLMAvant11_0_0& ANet, TypeRelationClasseMEF& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetRelationClasseMEFVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeRelationClasseMEF, TypeNetRelationClasseMEFVLMAvant12_0_0,
                                 &TypeInfo_TypeNetRelationClasseMEF> {
  MK_CLASSE(TNetRelationClasseMEFVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationClasseMEFVLMAvant12_0_0& ANet, TypeRelationClasseMEF& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationClasseMEF {
 public:
  // Chooses the format by product kind and version and registers it.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
