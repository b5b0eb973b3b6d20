#include "storage/administrative-import/NetTableTrv_SalleGEP.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_SalleGEPTest {

using namespace NetTableEssai;

namespace {

TClass SalleGEPEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSalleGEP::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SALLEGEP");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_SalleGEP, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSalleGEP>(base.get(), base->XiSalleGEP(), u"SALLEGEP");
  TypeSalleGEP salle{};
  salle.Ident = 0x0102;
  salle.Nom = u"S1";
  salle.Traite = true;
  const std::string hexa = "02010000" "02000000" "5331" "01";
  EXPECT_EQ(Ecrire(*net, salle), hexa);
  const auto lu = Lire<TypeSalleGEP>(*net, hexa);
  EXPECT_EQ(lu.Ident, 0x0102u);
  EXPECT_EQ(lu.Nom, u"S1");
  EXPECT_TRUE(lu.Traite);
}

TEST(NetTableTrv_SalleGEP, EnregistrementAvant20Brut) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSalleGEPTrvAvant20_0_0>(base.get(), base->XiSalleGEP(), u"SALLEGEP");
  // Ident, the name (2 + 30 bytes), the processed flag.
  const std::string hexa = "07000000" "0200" + ChaineCourteEssai::Utf16("A2", 13) + "01";
  ASSERT_EQ(hexa.size(), 74u);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetSalleGEPTrvAvant20_0_0>(
      &TypeInfo_TypeNetSalleGEPTrvAvant20_0_0, hexa, false);
  TypeSalleGEP salle{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, salle, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(salle.Ident, 7u);
  EXPECT_EQ(salle.Nom, u"A2");
  EXPECT_TRUE(salle.Traite);
}

TEST(NetTableTrv_SalleGEP, ChoixDuFormat) {
  // Below 20 the older record, whatever the product.
  EXPECT_EQ(SalleGEPEssaiClasse(PMK_VIRAMEL, {13, 0, 0, 0}), TNetSalleGEPTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(SalleGEPEssaiClasse(PMK_QEL, {19, 0, 0, 0}), TNetSalleGEPTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(SalleGEPEssaiClasse(PMK_BASEUTILISATEUR, {19, 0, 0, 0}), TNetSalleGEPTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(SalleGEPEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetSalleGEP::StaticClass());
  EXPECT_EQ(SalleGEPEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_SalleGEPTest
