#pragma once
// Stored form of the establishment documents attached to a news item
// (INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT, in the base's main file):
// both references are required. One format only, 12 packed bytes.
// Layouts and examples: storage/communication/format-publication-internet.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"

class TNetBase;

#define MK_CHAMPS_TypeNetInternetRelationActualiteDocJointEtablissement(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentDocJointEtablissement, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentInternetActualite, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetRelationActualiteDocJointEtablissement, 12);

class TNetInternetRelationActualiteDocJointEtablissement
    : public TNetXiTrvType<TypeInternetRelationActualiteDocJointEtablissement,
                           TypeNetInternetRelationActualiteDocJointEtablissement,
                           &TypeInfo_TypeNetInternetRelationActualiteDocJointEtablissement> {
  MK_CLASSE(TNetInternetRelationActualiteDocJointEtablissement);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInternetRelationActualiteDocJointEtablissement& ANet,
                          TypeInternetRelationActualiteDocJointEtablissement& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInternetRelationActualiteDocJointEtablissement& AArticle,
                        TypeNetInternetRelationActualiteDocJointEtablissement& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurInternetRelationActualiteDocJointEtablissement {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // timetable product, from 12.0.0.0 in the grades product, in every
  // version of the other products.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
