#pragma once
// Stored form of the links of a father forecast service to each of its sons (RELATIONSERVICESPREVISIONNELS, in the main
// file of the base). Both references are required: a missing article is reported in the row's errors and leaves the
// number 0. After each link is inserted, its son service takes the link's father, and is a father itself when it has
// sons, or else when its father is a grouping (through the services table's Modifier); the services are read before
// these links. Layouts: storage/forecast/format-relations-previsions.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationServicesPrevisionnels {
  uint32_t Ident;
  uint32_t IdentServicePere;
  uint32_t IdentServiceFils;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationServicesPrevisionnels) == 12 &&
              offsetof(TypeNetRelationServicesPrevisionnels, IdentServicePere) == 4 &&
              offsetof(TypeNetRelationServicesPrevisionnels, IdentServiceFils) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationServicesPrevisionnels,
                   MK_CHAMP(TypeNetRelationServicesPrevisionnels, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationServicesPrevisionnels, IdentServicePere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationServicesPrevisionnels, IdentServiceFils, &TypeInfo_Cardinal));

class TNetRelationServicesPrevisionnels_Base
    : public TNetXiTrvType<TypeRelationServicesPrevisionnels, TypeNetRelationServicesPrevisionnels,
                           &TypeInfo_TypeNetRelationServicesPrevisionnels> {
  MK_CLASSE(TNetRelationServicesPrevisionnels_Base);

 public:
  using TNetXiTrvType::TNetXiTrvType;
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
