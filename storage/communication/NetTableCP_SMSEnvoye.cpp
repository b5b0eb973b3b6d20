#include "storage/communication/NetTableCP_SMSEnvoye.h"

#include "datacore/BaseXi.h"
#include "storage/common/TraductionReferences.h"
#include "tables/communication/TableCP_SMSType.h"

MK_COPIES_STOCKEES(TypeNetSMSEnvoyeCP, TypeSMSEnvoyeCP);

MK_DEFINIR_CLASSE(TNetSMSEnvoyeCP, TNetXiCommunProduits, nullptr)

TNetSMSEnvoyeCP::TNetSMSEnvoyeCP(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom,
                                 TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetXiCommunProduitsType(ANetBase, ANumerosVersion, ANom, ATable, ABaseXi),
      FSMSTypes(ABaseXi != nullptr
                    ? static_cast<TXiSMSTypeCP*>(ABaseXi->GetTableHeritee(TXiSMSTypeCP::StaticClass()))
                    : nullptr) {}

void TNetSMSEnvoyeCP::ConvertirDepuisNet(const TypeNetSMSEnvoyeCP& ANet, TypeSMSEnvoyeCP& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TraduireIndividusVersArticle(ANet, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroSMSType = IdentVersNumero(FSMSTypes, ANet.IdentSMSType, false, 0, false, AErreur, GetXi());
}

void TNetSMSEnvoyeCP::ConvertirVersNet(const TypeSMSEnvoyeCP& AArticle, TypeNetSMSEnvoyeCP& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet = TypeNetSMSEnvoyeCP{};
  TraduireIndividusVersNet(AArticle, ANet, AErreur);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentSMSType = NumeroVersIdent(FSMSTypes, AArticle.NumeroSMSType, false, 0, false, AErreur, GetXi());
}
