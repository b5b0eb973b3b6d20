#pragma once
// Stored form of the imported pupils' groups (RELATIONGROUPEELEVEGEP, in the
// base's main file): the imported pupil and group are required. Layouts and
// examples: storage/administrative-import/format-relations-import-administratif.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/administrative-import/TableTrv_RelationGroupeEleveGEP.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationGroupeEleveGEP {
  uint32_t Ident;
  uint32_t IdentEleveGEP;
  uint32_t IdentGroupeGEP;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationGroupeEleveGEP) == 12 && offsetof(TypeNetRelationGroupeEleveGEP, IdentEleveGEP) == 4 &&
              offsetof(TypeNetRelationGroupeEleveGEP, IdentGroupeGEP) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationGroupeEleveGEP, MK_CHAMP(TypeNetRelationGroupeEleveGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationGroupeEleveGEP, IdentEleveGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationGroupeEleveGEP, IdentGroupeGEP, &TypeInfo_Cardinal));

class TNetRelationGroupeEleveGEP
    : public TNetXiTrvType<TypeRelationGroupeEleveGEP, TypeNetRelationGroupeEleveGEP,
                           &TypeInfo_TypeNetRelationGroupeEleveGEP> {
  MK_CLASSE(TNetRelationGroupeEleveGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationGroupeEleveGEP& ANet, TypeRelationGroupeEleveGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationGroupeEleveGEP& AArticle, TypeNetRelationGroupeEleveGEP& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationGroupeEleveGEP {
 public:
  // Stored from 20.0.0.0 in the integrated base and the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
