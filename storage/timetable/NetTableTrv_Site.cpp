#include "storage/timetable/NetTableTrv_Site.h"


#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_Site.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetSite, TypeSite);
MK_COPIES_STOCKEES_LECTURE(TypeNetSiteTrvAvant20_0_0, TypeSite);
MK_COPIES_STOCKEES_LECTURE(TypeNetSiteQELAvant1600, TypeSite);

namespace {

// Light grey: red, green and blue C0.
constexpr int32_t kNetTableTrvSiteCouleurPrincipal = 0x00C0C0C0;

TypeOrigineCreationSite NetTableTrvSiteOrigine(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                               TypeOrigineCreationSite AOrigine) {
  return static_cast<TypeOrigineCreationSite>(ValeurEnumerationStockee(
      ANetXi, AErreur, static_cast<uint8_t>(AOrigine), OCS_Pre_Principal + 1, u"OrigineCreation"));
}

}  // namespace

MK_DEFINIR_CLASSE(TNetSite, TNetXiTrv, nullptr)

void TNetSite::ConvertirDepuisNet(const TypeNetSite& ANet, TypeSite& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrvSiteOrigine(this, AErreur, ANet.OrigineCreation);
}

MK_DEFINIR_CLASSE(TNetSiteTrvAvant20_0_0, TNetXiTrv, nullptr)

void TNetSiteTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetSiteTrvAvant20_0_0& ANet, TypeSite& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte30 nom = ANet.Nom;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrvSiteOrigine(this, AErreur, ANet.OrigineCreation);
  AArticle.Nom = nom.EnChaine();
}

MK_DEFINIR_CLASSE(TNetSiteQELAvant1600, TNetXiTrv, nullptr)

void TNetSiteQELAvant1600::ConvertirDepuisNet(const TypeNetSiteQELAvant1600& ANet, TypeSite& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte30 nom = ANet.Nom;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = ANet.SiteParDefaut ? OCS_Pre_Principal : OCS_Utilisateur;
  AArticle.Nom = nom.EnChaine();
}

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxSite, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TGestionnaireArticlesInitiauxSite::InitialiserArticlesPredefinis(bool AServeur) {
  TXiSite* sites = GetBaseXiTrv()->XiSite();
  if (sites == nullptr) return;
  uint32_t numero = 0;
  try {
    TypeSite cle{};
    cle.OrigineCreation = OCS_Pre_Principal;
    numero = sites->FIndexOrigineCreation->NumeroPremierEgal(cle, 1);
    TListeProxiesServicesInvocables* services = GetBaseXiTrv()->Services();
    if (numero == 0 && !AServeur && services != nullptr) {
      TypeSite site{};
      site.OrigineCreation = OCS_Pre_Principal;
      site.Nom = LoadResString(rsStockageSitePrincipal);
      site.Couleur = kNetTableTrvSiteCouleurPrincipal;
      IPtr<IServiceSite> service;
      ServiceTrv_Site::ServiceSite(services, service);
      service->CreerSurModele(site, numero);
    }
  } catch (...) {
    // A manager never raises: the main site is then absent.
    numero = 0;
  }
  sites->SetNumeroSitePrincipal(numero);
  try {
    ArticleInitialTraite(AServeur, numero);
  } catch (...) {
  }
}

TNetXi* TInstanciateurSite::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetSite>();
  if (Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetSiteQELAvant1600>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetSiteTrvAvant20_0_0>();
  TNetXi* netXi =
      EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe, TXiSite::StaticClass(),
                                  u"SITE", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiSite::StaticClass(),
                         new TGestionnaireArticlesInitiauxSite(ANetBase->GetBaseXi()));
  return netXi;
}
