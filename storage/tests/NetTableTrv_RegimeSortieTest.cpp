#include "storage/people/NetTableTrv_RegimeSortie.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_RegimeSortie.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RegimeSortieTest {

using namespace NetTableEssai;

namespace {

class TServiceRegimeSortieEssai : public TObjetInterfacable, public IServiceRegimeSortie {
 public:
  explicit TServiceRegimeSortieEssai(TXiRegimeSortie* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ACode, const Chaine& ADescription, uint32_t& ANumeroCree) override {
    ++FCreations;
    if (FRefuser) throw Exception(u"refus");
    TypeRegimeSortie regime{0, ACode, ADescription};
    ANumeroCree = CreerLigne(*FTable, regime);
  }
  void ModifierCode(uint32_t, const Chaine&) override {}
  void ModifierDescription(uint32_t, const Chaine&) override {}
  void Supprimer(uint32_t) override {}
  int FCreations = 0;
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRegimeSortieEssai, IServiceRegimeSortie>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiRegimeSortie* FTable;
};

TClass RegimeSortieEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRegimeSortie::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"REGIMESORTIE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RegimeSortie, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRegimeSortie>(base.get(), base->XiRegimeSortie(), u"REGIMESORTIE");
  const TypeRegimeSortie regime{6, u"L", u"Libre"};
  const std::string hexa = "06000000" "01000000" "4C" "05000000" "4C69627265";
  EXPECT_EQ(Ecrire(*net, regime), hexa);
  const auto lu = Lire<TypeRegimeSortie>(*net, hexa);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.Code, u"L");
  EXPECT_EQ(lu.Description, u"Libre");
}

TEST(NetTableTrv_RegimeSortie, EnregistrementAvant2000) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRegimeSortieTrvAvant2000>(base.get(), base->XiRegimeSortie(), u"REGIMESORTIE");
  // Ident, then the code's length and its 3 wide characters, then the
  // description's length and its 255 wide characters.
  const std::string hexa = "08000000" "0200" "41004200" "0000" "0300" "610062006300" + std::string(252 * 4, '0');
  ASSERT_EQ(hexa.size(), 524u * 2);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetRegimeSortieTrvAvant2000>(
      &TypeInfo_TypeNetRegimeSortieTrvAvant2000, hexa, false);
  TypeRegimeSortie regime{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, regime, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(regime.Ident, 8u);
  EXPECT_EQ(regime.Code, u"AB");
  EXPECT_EQ(regime.Description, u"abc");
  TypeNetRegimeSortieTrvAvant2000 abime = stocke;
  abime.Code.FLongueur = 4;
  EXPECT_THROW(net->ConvertirDepuisNet(abime, regime, erreur, 0), Exception);
}

TEST(NetTableTrv_RegimeSortie, ChoixDuFormat) {
  EXPECT_EQ(RegimeSortieEssaiClasse(PMK_QEL, {8, 0, 0, 0}), TNetRegimeSortieTrvAvant2000::StaticClass());
  EXPECT_EQ(RegimeSortieEssaiClasse(PMK_QEL, {19, 9, 0, 0}), TNetRegimeSortieTrvAvant2000::StaticClass());
  EXPECT_EQ(RegimeSortieEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetRegimeSortie::StaticClass());
  EXPECT_EQ(RegimeSortieEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), nullptr);
  EXPECT_EQ(RegimeSortieEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetRegimeSortieTrvAvant2000::StaticClass());
  EXPECT_EQ(RegimeSortieEssaiClasse(PMK_TARVIK, {21, 0, 0, 0}), TNetRegimeSortie::StaticClass());
}

TEST(NetTableTrv_RegimeSortie, RegimeVideTrouveOuCree) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceRegimeSortieEssai(base->XiRegimeSortie());
  services.RecenserProxy(IServiceRegimeSortie::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxRegimeSortie gestionnaire(base.get(), false);
  // Received from the main server: looked up only.
  gestionnaire.InitialiserArticlesSpeciaux(true);
  EXPECT_EQ(service->FCreations, 0);
  EXPECT_EQ(base->XiRegimeSortie()->NumeroRegimeSortieVide(), 0u);
  // A refused creation leaves it at 0.
  service->FRefuser = true;
  gestionnaire.InitialiserArticlesSpeciaux(false);
  EXPECT_EQ(base->XiRegimeSortie()->NumeroRegimeSortieVide(), 0u);
  service->FRefuser = false;
  gestionnaire.InitialiserArticlesSpeciaux(false);
  const uint32_t vide = base->XiRegimeSortie()->NumeroRegimeSortieVide();
  EXPECT_NE(vide, 0u);
  EXPECT_EQ(base->XiRegimeSortie()->NumeroRegimeSortieDeCode(Chaine()), vide);
  // Found the next time, not created again.
  base->XiRegimeSortie()->SetNumeroRegimeSortieVide(0);
  gestionnaire.InitialiserArticlesSpeciaux(true);
  EXPECT_EQ(base->XiRegimeSortie()->NumeroRegimeSortieVide(), vide);
  EXPECT_EQ(service->FCreations, 2);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_RegimeSortieTest
