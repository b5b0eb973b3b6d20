#pragma once
// Stored form of the links between a forecast class and a training code, with a head count (RELATIONCLASSEPREVMEF, in
// the main file of the base). Every reference is required: a missing article is reported in the row's errors and leaves
// the number 0. Layouts: storage/structure/format-relations-classes-dossiers.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationClassePrevMef(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(uint32_t, IdentClassePrev, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentMef, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationClassePrevMef, 16);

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
