#include "storage/timetable/NetTableTrv_Site.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Site.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_SiteTest {

using namespace NetTableEssai;

namespace {

// Creates the sites directly in the table.
class TServiceSiteEssai : public TObjetInterfacable, public IServiceSite {
 public:
  IServiceSite* CommeInterface() { return this; }
  explicit TServiceSiteEssai(TXiSite* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeSite& ASite, uint32_t& ANumeroCree) override {
    if (FRefus) throw Exception(u"refus");
    ANumeroCree = CreerLigne(*FTable, ASite);
  }
  bool FRefus = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSiteEssai, IServiceSite>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiSite* FTable;
};

TClass SiteEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSite::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SITE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Site, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSite>(base.get(), base->XiSite(), u"SITE");
  TypeSite site{};
  site.Ident = 2;
  site.OrigineCreation = OCS_Pre_Principal;
  site.Nom = u"Nord";
  site.Couleur = 0x00C0C0C0;
  const std::string hexa = "02000000" "01" "04000000" "4E6F7264" "C0C0C000";
  EXPECT_EQ(Ecrire(*net, site), hexa);
  const auto lu = Lire<TypeSite>(*net, hexa);
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.OrigineCreation, OCS_Pre_Principal);
  EXPECT_EQ(lu.Nom, u"Nord");
  EXPECT_EQ(lu.Couleur, 0x00C0C0C0);
}

TEST(NetTableTrv_Site, OrigineInconnueSignalee) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSite>(base.get(), base->XiSite(), u"SITE");
  TypeNetSite stocke{};
  stocke.Ident = 2;
  stocke.OrigineCreation = static_cast<TypeOrigineCreationSite>(5);
  stocke.Nom = u"X";
  TypeSite site{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, site, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Valeur 5 inconnue pour le champ OrigineCreation"), std::string::npos)
      << Messages(erreur);
  EXPECT_EQ(site.OrigineCreation, OCS_Utilisateur);
  EXPECT_EQ(site.Nom, u"X");
}

TEST(NetTableTrv_Site, SiteQELParDefaut) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSiteQELAvant1600>(base.get(), base->XiSite(), u"SITE");
  // Ident, the name (2 + 60 bytes), the colour, the default flag.
  const std::string principal =
      "05000000" "0300" + ChaineCourteEssai::Utf16("Est", 27) + "FF000000" "01";
  ASSERT_EQ(principal.size(), 142u);
  const std::string autre = "06000000" "0100" + ChaineCourteEssai::Utf16("B", 29) + "00FF0000" "00";
  struct Cas {
    std::string hexa;
    TypeOrigineCreationSite origine;
    const char16_t* nom;
  };
  for (const Cas& c : {Cas{principal, OCS_Pre_Principal, u"Est"}, Cas{autre, OCS_Utilisateur, u"B"}}) {
    const auto stocke =
        ChaineCourteEssai::LireStocke<TypeNetSiteQELAvant1600>(&TypeInfo_TypeNetSiteQELAvant1600, c.hexa, false);
    TypeSite site{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, site, erreur, 0);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(site.OrigineCreation, c.origine);
    EXPECT_EQ(site.Nom, c.nom);
  }
}

TEST(NetTableTrv_Site, SiteAvant20) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSiteTrvAvant20_0_0>(base.get(), base->XiSite(), u"SITE");
  TypeNetSiteTrvAvant20_0_0 stocke{};
  stocke.Ident = 8;
  stocke.OrigineCreation = OCS_Pre_Principal;
  stocke.Nom = u"Centre";
  stocke.Couleur = 0x123456;
  TypeSite site{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, site, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(site.Ident, 8u);
  EXPECT_EQ(site.OrigineCreation, OCS_Pre_Principal);
  EXPECT_EQ(site.Nom, u"Centre");
  EXPECT_EQ(site.Couleur, 0x123456);
}

TEST(NetTableTrv_Site, ChoixDuFormat) {
  EXPECT_EQ(SiteEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetSiteQELAvant1600::StaticClass());
  EXPECT_EQ(SiteEssaiClasse(PMK_QEL, {16, 0, 0, 0}), TNetSiteTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(SiteEssaiClasse(PMK_VIRAMEL, {13, 0, 0, 0}), TNetSiteTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(SiteEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetSite::StaticClass());
  EXPECT_EQ(SiteEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
}

TEST(NetTableTrv_Site, SitePrincipal) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceSiteEssai(base->XiSite());
  services.RecenserProxy(IServiceSite::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxSite gestionnaire(base.get(), false);
  service->FRefus = true;
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(base->XiSite()->NumeroSitePrincipal(), 0u);
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(base->XiSite()->NbArticles(), 0u);
  service->FRefus = false;
  gestionnaire.InitialiserArticlesPredefinis(false);
  const uint32_t principal = base->XiSite()->NumeroSitePrincipal();
  ASSERT_NE(principal, 0u);
  TypeSite site;
  base->XiSite()->LireArticle(principal, site);
  EXPECT_EQ(site.Nom, u"Principal");
  EXPECT_EQ(site.Couleur, 0x00C0C0C0);
  EXPECT_EQ(site.OrigineCreation, OCS_Pre_Principal);
  // Found by its origin, even in read-only mode.
  base->XiSite()->SetNumeroSitePrincipal(0);
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(base->XiSite()->NumeroSitePrincipal(), principal);
  EXPECT_EQ(base->XiSite()->NbArticles(), 1u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Site, GestionnaireDeclareMemeSansStockage) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSite::Instancier(ANetBase); };
  // Too old for the table to be stored: the manager is declared all the same.
  contexte.Base->Ouvrir(PMK_TARVIK, {19, 0, 0, 0});
  EXPECT_EQ(contexte.Base->GetNetXiParNom(u"SITE"), nullptr);
  EXPECT_NE(dynamic_cast<TGestionnaireArticlesInitiauxSite*>(
                contexte.BaseXi->GetGestionnaireArticlesInitiaux(TXiSite::StaticClass())),
            nullptr);
}

}  // namespace NetTableTrv_SiteTest
