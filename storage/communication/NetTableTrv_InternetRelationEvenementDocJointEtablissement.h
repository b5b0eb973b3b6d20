#pragma once
// Stored form of the establishment documents attached to an agenda event
// (INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT, in the base's main file):
// both references are required. One format only, 12 packed bytes.
// Layouts and examples: storage/communication/format-publication-internet.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/communication/TableTrv_InternetRelationEvenementDocJointEtablissement.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetInternetRelationEvenementDocJointEtablissement {
  uint32_t Ident;
  uint32_t IdentDocJointEtablissement;
  uint32_t IdentInternetEvenement;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInternetRelationEvenementDocJointEtablissement) == 12 &&
              offsetof(TypeNetInternetRelationEvenementDocJointEtablissement, IdentDocJointEtablissement) == 4 &&
              offsetof(TypeNetInternetRelationEvenementDocJointEtablissement, IdentInternetEvenement) == 8);
MK_TYPEINFO_RECORD(TypeNetInternetRelationEvenementDocJointEtablissement,
                   MK_CHAMP(TypeNetInternetRelationEvenementDocJointEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetRelationEvenementDocJointEtablissement, IdentDocJointEtablissement,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetRelationEvenementDocJointEtablissement, IdentInternetEvenement,
                            &TypeInfo_Cardinal));

class TNetInternetRelationEvenementDocJointEtablissement
    : public TNetXiTrvType<TypeInternetRelationEvenementDocJointEtablissement,
                           TypeNetInternetRelationEvenementDocJointEtablissement,
                           &TypeInfo_TypeNetInternetRelationEvenementDocJointEtablissement> {
  MK_CLASSE(TNetInternetRelationEvenementDocJointEtablissement);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInternetRelationEvenementDocJointEtablissement& ANet,
                          TypeInternetRelationEvenementDocJointEtablissement& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInternetRelationEvenementDocJointEtablissement& AArticle,
                        TypeNetInternetRelationEvenementDocJointEtablissement& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurInternetRelationEvenementDocJointEtablissement {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // timetable product, from 12.0.0.0 in the grades product, in every
  // version of the other products.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
