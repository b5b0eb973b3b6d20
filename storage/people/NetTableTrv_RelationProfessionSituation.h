#pragma once
// Stored form of the situations that go with each profession
// (RELATIONPROFESSIONSITUATION, file ".RPN"); both ends are required
// references. Grades bases below 11 stored the same 12 bytes. Layouts:
// storage/people/format-relations-personnes.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/people/TableTrv_RelationProfessionSituation.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationProfessionSituation(CHAMP)  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(uint32_t, IdentProfession, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentSituation, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationProfessionSituation, 12);
#define MK_CHAMPS_TypeNetRelationProfessionSituationVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentProfession, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, IdentSituation, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationProfessionSituationVLMAvant11_0_0, 12);

class TNetRelationProfessionSituation
    : public TNetXiTrvType<TypeRelationProfessionSituation, TypeNetRelationProfessionSituation,
                           &TypeInfo_TypeNetRelationProfessionSituation> {
  MK_CLASSE(TNetRelationProfessionSituation);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationProfessionSituation& ANet, TypeRelationProfessionSituation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationProfessionSituation& AArticle, TypeNetRelationProfessionSituation& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRelationProfessionSituationVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationProfessionSituation, TypeNetRelationProfessionSituationVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationProfessionSituationVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationProfessionSituationVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationProfessionSituationVLMAvant11_0_0& ANet,
                          TypeRelationProfessionSituation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurRelationProfessionSituation {
 public:
  // ".RPN", stored from 20.0.0.0 in the integrated base, from 10.0.0.0 in
  // the grades product (below 11 its old form), in every version of the
  // others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
