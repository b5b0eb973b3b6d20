#include "storage/internships/NetTableTrv_SiegeSocial.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_SiegeSocialTest {

using namespace NetTableEssai;

TEST(NetTableTrv_SiegeSocial, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSiegeSocial>(base.get(), base->XiSiegeSocial(), u"SIEGESOCIAL");
  const TypeSiegeSocial siege{5, u"ACME", 0, u"123", u"U", 0, u"P1"};
  const std::string hexa = "05000000" "04000000" "41434D45" "00000000" "03000000" "313233" "01000000" "55"
                           "00000000" "02000000" "5031";
  EXPECT_EQ(Ecrire(*net, siege), hexa);
  const auto lu = Lire<TypeSiegeSocial>(*net, hexa);
  EXPECT_EQ(lu.Nom, u"ACME");
  EXPECT_EQ(lu.NoSIRET, u"123");
  EXPECT_EQ(lu.NoURSSAF, u"U");
  EXPECT_EQ(lu.PoliceAssurance, u"P1");
  EXPECT_EQ(lu.NumeroCoordonnees, 0u);
}

TEST(NetTableTrv_SiegeSocial, ReferencesInconnuesSignalees) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSiegeSocial>(base.get(), base->XiSiegeSocial(), u"SIEGESOCIAL");
  TypeNetSiegeSocial stocke{};
  stocke.Ident = 1;
  stocke.IdentCoordonnees = 40;
  stocke.IdentCompagnieAssurance = 41;
  TypeSiegeSocial siege{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, siege, erreur, 0);
  EXPECT_EQ(Messages(erreur),
            "Erreur conversion déserialisation TXiSiegeSocial / Article inexistant TXiCoordonnees - IDENT = 40 / "
            "Article inexistant TXiCompagnieAssurance - IDENT = 41");
  EXPECT_EQ(siege.NumeroCoordonnees, 0u);
  EXPECT_EQ(siege.NumeroCompagnieAssurance, 0u);
}

TEST(NetTableTrv_SiegeSocial, ExisteDepuis20PourTousLesProduits) {
  struct Cas {
    TypeProduitMorvaneKelsa produit;
    std::initializer_list<uint8_t> version;
    bool stockee;
  };
  const Cas cas[] = {{PMK_QEL, {19, 0, 0, 0}, false}, {PMK_GK, {19, 0, 0, 0}, false},
                     {PMK_VIRAMEL, {20, 0, 0, 0}, true}, {PMK_TARVIK, {21, 0, 0, 0}, true}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSiegeSocial::Instancier(ANetBase); };
    contexte.Base->Ouvrir(c.produit, c.version);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"SIEGESOCIAL");
    EXPECT_EQ(net != nullptr, c.stockee) << int(c.produit);
  }
}

}  // namespace NetTableTrv_SiegeSocialTest
