#pragma once
// Stored form of the links of a father forecast service to each of its sons (RELATIONSERVICESPREVISIONNELS, in the main
// file of the base). Both references are required: a missing article is reported in the row's errors and leaves the
// number 0. After each link is inserted, its son service takes the link's father, and is a father itself when it has
// sons, or else when its father is a grouping (through the services table's Modifier); the services are read before
// these links. Layouts: storage/forecast/format-relations-previsions.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationServicesPrevisionnels(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint32_t, IdentServicePere, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentServiceFils, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationServicesPrevisionnels, 12);

class TNetRelationServicesPrevisionnels_Base
    : public TNetXiTrvType<TypeRelationServicesPrevisionnels, TypeNetRelationServicesPrevisionnels,
                           &TypeInfo_TypeNetRelationServicesPrevisionnels> {
  MK_CLASSE(TNetRelationServicesPrevisionnels_Base);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TNetRelationServicesPrevisionnels : public TNetRelationServicesPrevisionnels_Base {
  MK_CLASSE(TNetRelationServicesPrevisionnels);

 public:
  using TNetRelationServicesPrevisionnels_Base::TNetRelationServicesPrevisionnels_Base;
  void ConvertirDepuisNet(const TypeNetRelationServicesPrevisionnels& ANet, TypeRelationServicesPrevisionnels& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationServicesPrevisionnels& AArticle, TypeNetRelationServicesPrevisionnels& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationServicesPrevisionnels {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
