#include "storage/communication/NetTableCP_LiveEdu.h"


MK_DEFINIR_CLASSE(TNetLiveEduCP, TNetXiCommunProduits, nullptr)

void TNetLiveEduCP::ConvertirDepuisNet(const TypeNetLiveEdu& ANet, TypeLiveEdu& AArticle, IPtr<IResultat>& AErreur,
                                       uint8_t AGenre) {
  TGestionNetTableLiveEdu::DeserialiserArticle(ANet, AArticle, AErreur, AGenre);
  // Only the refresh of a live users base sets it.
  AArticle.Synchronise = false;
}

void TNetLiveEduCP::ConvertirVersNet(const TypeLiveEdu& AArticle, TypeNetLiveEdu& ANet, IPtr<IResultat>& AErreur,
                                     uint32_t ANumero, uint8_t AGenre) {
  TGestionNetTableLiveEdu::SerialiserArticle(AArticle, ANet, AErreur, ANumero, AGenre);
}
