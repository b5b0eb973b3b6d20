#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/people/NetTableTrv_AHE.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_AHETest {

using namespace NetTableEssai;

namespace {

TClass AHEEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAHE::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"AHE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_AHE, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAHE>(base.get(), base->XiAHE(), u"AHE");
  TypeAHE ahe{};
  ahe.Ident = 3;
  ahe.Code = u"HS";
  ahe.Libelle = u"Sup";
  ahe.LibelleLong = u"";
  ahe.Genre = TypeGenreAHE::Academie;
  ahe.DepuisGEP = true;
  const std::string hexa =
      "03000000"
      "02000000"
      "4853"
      "03000000"
      "537570"
      "00000000"
      "01"
      "01";
  EXPECT_EQ(Ecrire(*net, ahe), hexa);
  const auto lu = Lire<TypeAHE>(*net, hexa);
  EXPECT_EQ(lu.Code, u"HS");
  EXPECT_EQ(lu.Libelle, u"Sup");
  EXPECT_EQ(lu.LibelleLong, u"");
  EXPECT_EQ(lu.Genre, TypeGenreAHE::Academie);
  EXPECT_TRUE(lu.DepuisGEP);
  // An unknown genre is reported and read as the establishment's.
  TypeNetAHE stocke{};
  stocke.Ident = 3;
  stocke.Genre = static_cast<TypeGenreAHE>(4);
  TypeAHE article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.Genre, TypeGenreAHE::Etablissement);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 4 inconnue pour le champ Genre"), std::string::npos) << messages;
}

TEST(NetTableTrv_AHE, EnregistrementAvant20Octets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAHETRVAvant20_0_0>(base.get(), base->XiAHE(), u"AHE");
  const std::string hexa =
      "07000000"
      "0200" +
      ChaineCourteEssai::Utf16("HS", 2) + "0300" + ChaineCourteEssai::Utf16("Sup", 7) + "0400" +
      ChaineCourteEssai::Utf16("Long", 36) +
      "01"
      "00";
  ASSERT_EQ(hexa.size(), 2u * 120);
  auto stocke =
      ChaineCourteEssai::LireStocke<TypeNetAHETRVAvant20_0_0>(&TypeInfo_TypeNetAHETRVAvant20_0_0, hexa, false);
  TypeAHE ahe{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, ahe, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(ahe.Ident, 7u);
  EXPECT_EQ(ahe.Code, u"HS");
  EXPECT_EQ(ahe.Libelle, u"Sup");
  EXPECT_EQ(ahe.LibelleLong, u"Long");
  EXPECT_EQ(ahe.Genre, TypeGenreAHE::Academie);
  EXPECT_FALSE(ahe.DepuisGEP);
  stocke.Code.FLongueur = 5;
  EXPECT_THROW(net->ConvertirDepuisNet(stocke, ahe, erreur, 0), Exception);
}

TEST(NetTableTrv_AHE, ChoixDuFormat) {
  EXPECT_EQ(AHEEssaiClasse(PMK_QEL, 18), TNetAHETRVAvant20_0_0::StaticClass());
  EXPECT_EQ(AHEEssaiClasse(PMK_VIRAMEL, 11), nullptr);
  EXPECT_EQ(AHEEssaiClasse(PMK_VIRAMEL, 12), TNetAHETRVAvant20_0_0::StaticClass());
  EXPECT_EQ(AHEEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(AHEEssaiClasse(PMK_TARVIK, 20), TNetAHE::StaticClass());
}

}  // namespace NetTableTrv_AHETest
