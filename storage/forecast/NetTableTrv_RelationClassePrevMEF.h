#pragma once
// Stored form of the links between a forecast class and a training code, with a head count (RELATIONCLASSEPREVMEF, in
// the main file of the base). Every reference is required: a missing article is reported in the row's errors and leaves
// the number 0. Layouts: storage/structure/format-relations-classes-dossiers.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationClassePrevMef {
  uint32_t Ident;
  uint32_t IdentClassePrev;
  uint32_t IdentMef;
  uint32_t Effectif;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationClassePrevMef) == 16 &&
              offsetof(TypeNetRelationClassePrevMef, IdentClassePrev) == 4 &&
              offsetof(TypeNetRelationClassePrevMef, IdentMef) == 8 &&
              offsetof(TypeNetRelationClassePrevMef, Effectif) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationClassePrevMef, MK_CHAMP(TypeNetRelationClassePrevMef, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationClassePrevMef, IdentClassePrev, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationClassePrevMef, IdentMef, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationClassePrevMef, Effectif, &TypeInfo_Cardinal));

class TNetRelationClassePrevMef : public TNetXiTrvType<TypeRelationClassePrevMEF, TypeNetRelationClassePrevMef,
                                                       &TypeInfo_TypeNetRelationClassePrevMef> {
  MK_CLASSE(TNetRelationClassePrevMef);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationClassePrevMef& ANet, TypeRelationClassePrevMEF& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationClassePrevMEF& AArticle, TypeNetRelationClassePrevMef& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationClassePrevMef {
 public:
  // Chooses the format by product kind and version and registers it in the
  // main file.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
