#include "storage/communication/NetTableCP_MailType.h"

MK_COPIES_STOCKEES(TypeNetMailTypeCP, TypeMailTypeCP);

MK_DEFINIR_CLASSE(TNetMailTypeCP, TNetXiCommunProduits, nullptr)

void TNetMailTypeCP::ConvertirDepuisNet(const TypeNetMailTypeCP& ANet, TypeMailTypeCP& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetMailTypeCP::ConvertirVersNet(const TypeMailTypeCP& AArticle, TypeNetMailTypeCP& ANet,
                                      IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
}
