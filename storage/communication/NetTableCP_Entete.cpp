#include "storage/communication/NetTableCP_Entete.h"

#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetEnteteCP, TypeEnteteCP);

MK_DEFINIR_CLASSE(TNetEnteteCP, TNetXiCommunProduits, nullptr)

void TNetEnteteCP::ConvertirDepuisNet(const TypeNetEnteteCP& ANet, TypeEnteteCP& AArticle, IPtr<IResultat>& AErreur,
                                      uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationEntete>(
      ValeurEnumerationStockee(this, AErreur, ANet.OrigineCreation, 2, u"OrigineCreation"));
  AArticle.AlignementTexte = static_cast<TypeAlignementTexte>(
      ValeurEnumerationStockee(this, AErreur, ANet.AlignementTexte, 3, u"AlignementTexte"));
}

void TNetEnteteCP::ConvertirVersNet(const TypeEnteteCP& AArticle, TypeNetEnteteCP& ANet, IPtr<IResultat>& AErreur,
                                    uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
  ANet.AlignementTexte = static_cast<uint8_t>(AArticle.AlignementTexte);
}
