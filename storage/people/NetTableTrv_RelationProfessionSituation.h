#pragma once
// Stored form of the situations that go with each profession
// (RELATIONPROFESSIONSITUATION, file ".RPN"); both ends are required
// references. Grades bases below 11 stored the same 12 bytes. Layouts:
// storage/people/format-relations-personnes.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/people/TableTrv_RelationProfessionSituation.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationProfessionSituation {
  uint32_t Ident;
  uint32_t IdentProfession;
  uint32_t IdentSituation;
};
struct TypeNetRelationProfessionSituationVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentProfession;
  uint32_t IdentSituation;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationProfessionSituation) == 12 &&
              offsetof(TypeNetRelationProfessionSituation, IdentProfession) == 4 &&
              offsetof(TypeNetRelationProfessionSituation, IdentSituation) == 8);
static_assert(sizeof(TypeNetRelationProfessionSituationVLMAvant11_0_0) == 12 &&
              offsetof(TypeNetRelationProfessionSituationVLMAvant11_0_0, IdentSituation) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationProfessionSituation,
                   MK_CHAMP(TypeNetRelationProfessionSituation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfessionSituation, IdentProfession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfessionSituation, IdentSituation, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationProfessionSituationVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationProfessionSituationVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfessionSituationVLMAvant11_0_0, IdentProfession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfessionSituationVLMAvant11_0_0, IdentSituation, &TypeInfo_Cardinal));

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
