#include "storage/timetable/NetTableTrv_Ponderation.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Ponderation.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_PonderationTest {

using namespace NetTableEssai;

namespace {

// Creates the weightings directly in the table, or fails when asked to.
class TServicePonderationEssai : public TObjetInterfacable, public IServicePonderation {
 public:
  IServicePonderation* CommeInterface() { return this; }
  explicit TServicePonderationEssai(TXiPonderation* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB, uint32_t& ANumeroCree) override {
    ++FAppels;
    if (FEchouer) throw Exception(u"refus");
    TypePonderation ponderation{};
    ponderation.Numerateur = ANumerateur;
    ponderation.Denominateur = ADenominateur;
    ponderation.DepuisSTSWEB = ADepuisSTSWEB;
    ANumeroCree = CreerLigne(*FTable, ponderation);
  }
  int FAppels = 0;
  bool FEchouer = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePonderationEssai, IServicePonderation>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiPonderation* FTable;
};

TClass PonderationEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurPonderation::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"PONDERATION");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Ponderation, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetPonderation>(base.get(), base->XiPonderation(), u"PONDERATION");
  TypePonderation ponderation{};
  ponderation.Ident = 3;
  ponderation.Numerateur = 50;
  ponderation.Denominateur = 60;
  ponderation.DepuisSTSWEB = true;
  const std::string hexa = "03000000" "0000000000004940" "0000000000004E40" "01";
  EXPECT_EQ(Ecrire(*net, ponderation), hexa);
  const auto lu = Lire<TypePonderation>(*net, hexa);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.Numerateur, 50.0);
  EXPECT_EQ(lu.Denominateur, 60.0);
  EXPECT_TRUE(lu.DepuisSTSWEB);
}

TEST(NetTableTrv_Ponderation, PonderationsInitiales) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServicePonderationEssai(base->XiPonderation());
  services.RecenserProxy(IServicePonderation::IID, service->CommeInterface());
  // A 60/60 already there, from the administrative import: it is kept.
  TypePonderation existante{};
  existante.Numerateur = 60;
  existante.Denominateur = 60;
  existante.DepuisSTSWEB = true;
  const uint32_t numero6060 = CreerLigne(*base->XiPonderation(), existante);
  TGestionnaireArticlesInitiauxPonderation gestionnaire(base.get(), false);
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, 1);
  EXPECT_EQ(base->XiPonderation()->NbArticles(), 2u);
  EXPECT_EQ(base->XiPonderation()->NumeroPonderationParDefaut(), numero6060);
  TypePonderation lue;
  uint32_t numero5060 = 0;
  for (uint32_t n = 1; n <= 2; ++n) {
    base->XiPonderation()->LireArticle(n, lue);
    if (lue.Numerateur == 50) numero5060 = n;
  }
  ASSERT_NE(numero5060, 0u);
  EXPECT_TRUE(base->XiPonderation()->EstPonderationProtegee(numero5060));
  EXPECT_FALSE(base->XiPonderation()->EstSupprimable(numero5060));
  // Run again: nothing new.
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, 1);
  EXPECT_EQ(base->XiPonderation()->NbArticles(), 2u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Ponderation, LectureSeuleOuEchecDonneZero) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServicePonderationEssai(base->XiPonderation());
  services.RecenserProxy(IServicePonderation::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxPonderation gestionnaire(base.get(), false);
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FAppels, 0);
  EXPECT_EQ(base->XiPonderation()->NumeroPonderationParDefaut(), 0u);
  service->FEchouer = true;
  EXPECT_NO_THROW(gestionnaire.InitialiserArticlesPredefinis(false));
  EXPECT_EQ(service->FAppels, 2);
  EXPECT_EQ(base->XiPonderation()->NbArticles(), 0u);
  EXPECT_EQ(base->XiPonderation()->NumeroPonderationParDefaut(), 0u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Ponderation, EnregistrementEtGestionnaire) {
  EXPECT_EQ(PonderationEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), nullptr);
  EXPECT_EQ(PonderationEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetPonderation::StaticClass());
  EXPECT_EQ(PonderationEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(PonderationEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetPonderation::StaticClass());
  EXPECT_EQ(PonderationEssaiClasse(PMK_QEL, {10, 0, 0, 0}), TNetPonderation::StaticClass());
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurPonderation::Instancier(ANetBase); };
  // Too old for the table to be stored: the manager is declared all the same.
  contexte.Base->Ouvrir(PMK_TARVIK, {19, 0, 0, 0});
  EXPECT_EQ(contexte.Base->GetNetXiParNom(u"PONDERATION"), nullptr);
  EXPECT_NE(dynamic_cast<TGestionnaireArticlesInitiauxPonderation*>(
                contexte.BaseXi->GetGestionnaireArticlesInitiaux(TXiPonderation::StaticClass())),
            nullptr);
}

}  // namespace NetTableTrv_PonderationTest
