#pragma once
// Stored form of the establishment documents attached to a news item
// (INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT, in the base's main file):
// both references are required. One format only, 12 packed bytes.
// Layouts and examples: storage/communication/format-publication-internet.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetInternetRelationActualiteDocJointEtablissement {
  uint32_t Ident;
  uint32_t IdentDocJointEtablissement;
  uint32_t IdentInternetActualite;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInternetRelationActualiteDocJointEtablissement) == 12 &&
              offsetof(TypeNetInternetRelationActualiteDocJointEtablissement, IdentDocJointEtablissement) == 4 &&
              offsetof(TypeNetInternetRelationActualiteDocJointEtablissement, IdentInternetActualite) == 8);
MK_TYPEINFO_RECORD(TypeNetInternetRelationActualiteDocJointEtablissement,
                   MK_CHAMP(TypeNetInternetRelationActualiteDocJointEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetRelationActualiteDocJointEtablissement, IdentDocJointEtablissement,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetRelationActualiteDocJointEtablissement, IdentInternetActualite,
                            &TypeInfo_Cardinal));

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
