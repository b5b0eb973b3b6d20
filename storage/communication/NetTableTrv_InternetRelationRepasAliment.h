#pragma once
// Stored form of the dishes of a published meal (INTERNETRELATIONREPASALIMENT,
// file ".IRA"): both references are required. The grades product below 11
// kept the same 12 packed bytes under an older, read-only class. A deletion
// command converts nothing, in either direction.
// Layouts and examples: storage/communication/format-publication-internet.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"

class TNetBase;

#define MK_CHAMPS_TypeNetInternetRelationRepasAliment(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)          \
  CHAMP(uint32_t, IdentInternetRepas, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentInternetAliment, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetRelationRepasAliment, 12);

// Grades product below 11: the same layout.
using TypeNetInternetRelationRepasAlimentVLMAvant11_0_0 = TypeNetInternetRelationRepasAliment;

class TNetInternetRelationRepasAliment
    : public TNetXiTrvType<TypeInternetRelationRepasAliment, TypeNetInternetRelationRepasAliment,
                           &TypeInfo_TypeNetInternetRelationRepasAliment> {
  MK_CLASSE(TNetInternetRelationRepasAliment);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInternetRelationRepasAliment& ANet, TypeInternetRelationRepasAliment& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInternetRelationRepasAliment& AArticle, TypeNetInternetRelationRepasAliment& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetInternetRelationRepasAlimentVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInternetRelationRepasAliment, TypeNetInternetRelationRepasAlimentVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInternetRelationRepasAliment> {
  MK_CLASSE(TNetInternetRelationRepasAlimentVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetRelationRepasAlimentVLMAvant11_0_0& ANet,
                          TypeInternetRelationRepasAliment& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurInternetRelationRepasAliment {
 public:
  // Stored from 20.0.0.0 in the integrated base, from 16.0.0.0 in the
  // timetable product, in every version of the others; the grades product
  // below 11 reads its older class.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
