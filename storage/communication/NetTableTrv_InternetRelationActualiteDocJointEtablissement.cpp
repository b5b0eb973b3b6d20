#include "storage/communication/NetTableTrv_InternetRelationActualiteDocJointEtablissement.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"

MK_DEFINIR_CLASSE(TNetInternetRelationActualiteDocJointEtablissement, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_InternetRelationActualiteDocJointEtablissementDocuments(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiDocJointEtablissement()) : nullptr;
}

TXiClientServeur_* NetTableTrv_InternetRelationActualiteDocJointEtablissementActualites(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiInternetInfosDiverses()) : nullptr;
}

}  // namespace

void TNetInternetRelationActualiteDocJointEtablissement::ConvertirDepuisNet(
    const TypeNetInternetRelationActualiteDocJointEtablissement& ANet,
    TypeInternetRelationActualiteDocJointEtablissement& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroDocJointEtablissement =
      IdentVersNumero(NetTableTrv_InternetRelationActualiteDocJointEtablissementDocuments(this),
                      ANet.IdentDocJointEtablissement, true, 0, false, AErreur, GetXi());
  AArticle.NumeroInternetActualite =
      IdentVersNumero(NetTableTrv_InternetRelationActualiteDocJointEtablissementActualites(this),
                      ANet.IdentInternetActualite, true, 0, false, AErreur, GetXi());
}

void TNetInternetRelationActualiteDocJointEtablissement::ConvertirVersNet(
    const TypeInternetRelationActualiteDocJointEtablissement& AArticle,
    TypeNetInternetRelationActualiteDocJointEtablissement& ANet, IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.IdentDocJointEtablissement =
      NumeroVersIdent(NetTableTrv_InternetRelationActualiteDocJointEtablissementDocuments(this),
                      AArticle.NumeroDocJointEtablissement, true, 0, false, AErreur, GetXi());
  ANet.IdentInternetActualite =
      NumeroVersIdent(NetTableTrv_InternetRelationActualiteDocJointEtablissementActualites(this),
                      AArticle.NumeroInternetActualite, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurInternetRelationActualiteDocJointEtablissement::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetInternetRelationActualiteDocJointEtablissement>(),
                                     TXiInternetRelationActualiteDocJointEtablissement::StaticClass(),
                                     u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
}
