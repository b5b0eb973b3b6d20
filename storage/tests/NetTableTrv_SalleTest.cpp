#include "storage/timetable/NetTableTrv_Salle.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Salle.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "storage/tests/ServiceSalleEssai.h"
#include "tables/administrative-import/TableTrv_SalleGEP.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Site.h"

namespace NetTableTrv_SalleTest {

using namespace NetTableEssai;

namespace {

// Creates the rooms directly in the table.
class TServiceSalleEssai : public TServiceSalleCreationEssai {
 public:
  explicit TServiceSalleEssai(TXiSalle* ATable) : FTable(ATable) {}
  void Creer(const Chaine& ANom, uint32_t& ANumeroCree) override {
    ++FAppels;
    TypeSalle salle{};
    salle.Nom = ANom;
    ANumeroCree = CreerLigne(*FTable, salle);
  }
  int FAppels = 0;

 private:
  TXiSalle* FTable;
};

std::string SalleEssaiTexte(const std::string& AUtf8) {
  return Hexa32(static_cast<uint32_t>(AUtf8.size())) + Hexa(std::vector<uint8_t>(AUtf8.begin(), AUtf8.end()));
}

TClass SalleEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSalle::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SALLE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Salle, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeSite site{};
  site.Nom = u"S";
  const uint32_t numeroSite = CreerLigne(*base->XiSite(), site);
  TypeSalleGEP salleGEP{};
  salleGEP.Nom = u"G";
  const uint32_t numeroGEP = CreerLigne(*base->XiSalleGEP(), salleGEP);
  auto net = Mapping<TNetSalle>(base.get(), base->XiSalle(), u"SALLE");
  TypeSalle salle{};
  salle.Ident = 9;
  salle.Nom = u"B12";
  salle.NombreDOccurences = 2;
  salle.Capacite = 30;
  salle.NumeroSite = numeroSite;
  salle.NumeroSalleGEP = numeroGEP;
  salle.EstExtraite = true;
  salle.Infos = u"i";
  salle.EmailResponsable = u"a@b";
  const std::string hexa = "09000000" + SalleEssaiTexte("B12") + "02000000" "1E000000" + Hexa32(site.Ident) +
                           Hexa32(salleGEP.Ident) + SalleEssaiTexte("i") + SalleEssaiTexte("a@b");
  EXPECT_EQ(Ecrire(*net, salle), hexa);
  const auto lu = Lire<TypeSalle>(*net, hexa);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.Nom, u"B12");
  EXPECT_EQ(lu.NombreDOccurences, 2);
  EXPECT_EQ(lu.Capacite, 30u);
  EXPECT_EQ(lu.NumeroSite, numeroSite);
  EXPECT_EQ(lu.NumeroSalleGEP, numeroGEP);
  EXPECT_FALSE(lu.EstExtraite);
  EXPECT_EQ(lu.Infos, u"i");
  EXPECT_EQ(lu.EmailResponsable, u"a@b");
}

TEST(NetTableTrv_Salle, SiteObligatoireSalleGEPFacultative) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSalle>(base.get(), base->XiSalle(), u"SALLE");
  TypeNetSalle stocke{};
  stocke.Ident = 3;
  stocke.IdentSite = 0;
  stocke.IdentSalleGEP = 0;
  TypeSalle salle{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, salle, erreur, 0);
  // A room without site is reported; no administrative-import room is fine.
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiSite"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(Messages(erreur).find("TXiSalleGEP"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(salle.NumeroSite, 0u);
  EXPECT_EQ(salle.Ident, 3u);
}

TEST(NetTableTrv_Salle, SalleQELSansEmail) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeSite site{};
  const uint32_t numeroSite = CreerLigne(*base->XiSite(), site);
  auto net = Mapping<TNetSalleQELAvant1600>(base.get(), base->XiSalle(), u"SALLE");
  TypeNetSalleQELAvant1600 stocke{};
  stocke.Ident = 4;
  stocke.Nom = u"Labo";
  stocke.NombreDOccurences = 1;
  stocke.Capacite = 24;
  stocke.IdentSite = site.Ident;
  stocke.Infos = u"chimie";
  stocke.EmailResponsable = u"x@y";
  const std::string brut = ChaineCourteEssai::HexaDe(stocke);
  ASSERT_EQ(brut.size(), 512u);
  const auto relu =
      ChaineCourteEssai::LireStocke<TypeNetSalleQELAvant1600>(&TypeInfo_TypeNetSalleQELAvant1600, brut, false);
  TypeSalle salle{};
  salle.EmailResponsable = u"reste";
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(relu, salle, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(salle.Nom, u"Labo");
  EXPECT_EQ(salle.Infos, u"chimie");
  EXPECT_EQ(salle.EmailResponsable, u"");
  EXPECT_EQ(salle.Capacite, 24u);
  EXPECT_EQ(salle.NumeroSite, numeroSite);
  // A stored length above the capacity stops the reading.
  stocke.Nom.FLongueur = 16;
  EXPECT_THROW(net->ConvertirDepuisNet(stocke, salle, erreur, 0), Exception);
}

TEST(NetTableTrv_Salle, ChoixDuFormat) {
  EXPECT_EQ(SalleEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetSalleQELAvant1600::StaticClass());
  EXPECT_EQ(SalleEssaiClasse(PMK_QEL, {16, 0, 0, 0}), TNetSalle::StaticClass());
  EXPECT_EQ(SalleEssaiClasse(PMK_VIRAMEL, {13, 0, 0, 0}), TNetSalle::StaticClass());
  EXPECT_EQ(SalleEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), nullptr);
  EXPECT_EQ(SalleEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(SalleEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetSalle::StaticClass());
}

TEST(NetTableTrv_Salle, SalleVide) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceSalleEssai(base->XiSalle());
  services.RecenserProxy(IServiceSalle::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxSalle gestionnaire(base.get(), false);
  // Read-only: nothing is created.
  gestionnaire.InitialiserArticlesSpeciaux(true);
  EXPECT_EQ(base->XiSalle()->NbArticles(), 0u);
  EXPECT_EQ(base->XiSalle()->NumeroSalleVide(), 0u);
  gestionnaire.InitialiserArticlesSpeciaux(false);
  ASSERT_EQ(base->XiSalle()->NbArticles(), 1u);
  const uint32_t vide = base->XiSalle()->NumeroSalleVide();
  ASSERT_NE(vide, 0u);
  TypeSalle salle;
  base->XiSalle()->LireArticle(vide, salle);
  EXPECT_EQ(salle.Nom, u"");
  // Found again, not created twice.
  base->XiSalle()->SetNumeroSalleVide(0);
  gestionnaire.InitialiserArticlesSpeciaux(false);
  EXPECT_EQ(service->FAppels, 1);
  EXPECT_EQ(base->XiSalle()->NumeroSalleVide(), vide);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Salle, GestionnaireDeclareMemeSansStockage) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSalle::Instancier(ANetBase); };
  // Too old for the table to be stored: the manager is declared all the same.
  contexte.Base->Ouvrir(PMK_TARVIK, {19, 0, 0, 0});
  EXPECT_EQ(contexte.Base->GetNetXiParNom(u"SALLE"), nullptr);
  EXPECT_NE(dynamic_cast<TGestionnaireArticlesInitiauxSalle*>(
                contexte.BaseXi->GetGestionnaireArticlesInitiaux(TXiSalle::StaticClass())),
            nullptr);
}

}  // namespace NetTableTrv_SalleTest
