#include "storage/communication/NetTableTrv_InternetRelationEvenementDocJointEtablissement.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetEvenement.h"

MK_DEFINIR_CLASSE(TNetInternetRelationEvenementDocJointEtablissement, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_InternetRelationEvenementDocJointEtablissementDocuments(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiDocJointEtablissement()) : nullptr;
}

TXiClientServeur_* NetTableTrv_InternetRelationEvenementDocJointEtablissementEvenements(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiInternetEvenement()) : nullptr;
}

}  // namespace

void TNetInternetRelationEvenementDocJointEtablissement::ConvertirDepuisNet(
    const TypeNetInternetRelationEvenementDocJointEtablissement& ANet,
    TypeInternetRelationEvenementDocJointEtablissement& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroDocJointEtablissement =
      IdentVersNumero(NetTableTrv_InternetRelationEvenementDocJointEtablissementDocuments(this),
                      ANet.IdentDocJointEtablissement, true, 0, false, AErreur, GetXi());
  AArticle.NumeroInternetEvenement =
      IdentVersNumero(NetTableTrv_InternetRelationEvenementDocJointEtablissementEvenements(this),
                      ANet.IdentInternetEvenement, true, 0, false, AErreur, GetXi());
}

void TNetInternetRelationEvenementDocJointEtablissement::ConvertirVersNet(
    const TypeInternetRelationEvenementDocJointEtablissement& AArticle,
    TypeNetInternetRelationEvenementDocJointEtablissement& ANet, IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.IdentDocJointEtablissement =
      NumeroVersIdent(NetTableTrv_InternetRelationEvenementDocJointEtablissementDocuments(this),
                      AArticle.NumeroDocJointEtablissement, true, 0, false, AErreur, GetXi());
  ANet.IdentInternetEvenement =
      NumeroVersIdent(NetTableTrv_InternetRelationEvenementDocJointEtablissementEvenements(this),
                      AArticle.NumeroInternetEvenement, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurInternetRelationEvenementDocJointEtablissement::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetInternetRelationEvenementDocJointEtablissement>(),
                                     TXiInternetRelationEvenementDocJointEtablissement::StaticClass(),
                                     u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
}
