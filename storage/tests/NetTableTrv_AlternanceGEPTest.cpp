#include "storage/administrative-import/NetTableTrv_AlternanceGEP.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_AlternanceGEPTest {

using namespace NetTableEssai;

namespace {

// A wide short string of capacity N with its text (ASCII), in hexadecimal.
std::string AlternanceGEPEssaiLarge(const std::u16string& ATexte, size_t N) {
  std::vector<uint8_t> octets{static_cast<uint8_t>(ATexte.size()), 0};
  for (size_t i = 0; i < N; ++i) {
    octets.push_back(i < ATexte.size() ? static_cast<uint8_t>(ATexte[i]) : 0);
    octets.push_back(0);
  }
  return Hexa(octets);
}

}  // namespace

TEST(NetTableTrv_AlternanceGEP, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAlternanceGEP>(base.get(), base->XiAlternanceGEP(), u"ALTERNANCEGEP");
  const TypeAlternanceGEP alternance{3, u"Q1", 18, u"1", u"Sem A", u"Semaine A"};
  const std::string hexa = "03000000" "02000000" "5131" "12000000" "01000000" "31" "05000000" "53656D2041"
                           "09000000" "53656D61696E652041";
  EXPECT_EQ(Ecrire(*net, alternance), hexa);
  const auto lu = Lire<TypeAlternanceGEP>(*net, hexa);
  EXPECT_EQ(lu.Code, u"Q1");
  EXPECT_EQ(lu.Numerateur, 18u);
  EXPECT_EQ(lu.CodeOfficiel, u"1");
  EXPECT_EQ(lu.LibelleCourt, u"Sem A");
  EXPECT_EQ(lu.LibelleLong, u"Semaine A");
}

TEST(NetTableTrv_AlternanceGEP, EnregistrementQELAvant1600) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAlternanceGEPQELAvant1600>(base.get(), base->XiAlternanceGEP(), u"ALTERNANCEGEP");
  // 124 bytes of short strings, then the flag that is not read.
  const std::string hexa = "06000000" + AlternanceGEPEssaiLarge(u"H", 3) + "24000000" + AlternanceGEPEssaiLarge(u"2", 1) +
                           AlternanceGEPEssaiLarge(u"HE", 10) + AlternanceGEPEssaiLarge(u"Semaine A", 40) + "01";
  ASSERT_EQ(hexa.size(), 250u);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetAlternanceGEPQELAvant1600>(
      &TypeInfo_TypeNetAlternanceGEPQELAvant1600, hexa, false);
  TypeAlternanceGEP alternance{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, alternance, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(alternance.Ident, 6u);
  EXPECT_EQ(alternance.Code, u"H");
  EXPECT_EQ(alternance.Numerateur, 36u);
  EXPECT_EQ(alternance.CodeOfficiel, u"2");
  EXPECT_EQ(alternance.LibelleCourt, u"HE");
  EXPECT_EQ(alternance.LibelleLong, u"Semaine A");
}

TEST(NetTableTrv_AlternanceGEP, ChoixDuFormat) {
  struct Cas {
    TypeProduitMorvaneKelsa produit;
    std::initializer_list<uint8_t> version;
    TClass classe;
  };
  const Cas cas[] = {{PMK_QEL, {15, 0, 0, 0}, TNetAlternanceGEPQELAvant1600::StaticClass()},
                     {PMK_QEL, {16, 0, 0, 0}, TNetAlternanceGEPTrvAvant2000::StaticClass()},
                     {PMK_VIRAMEL, {11, 0, 0, 0}, nullptr},
                     {PMK_VIRAMEL, {19, 0, 0, 0}, TNetAlternanceGEPTrvAvant2000::StaticClass()},
                     {PMK_TARVIK, {21, 0, 0, 0}, TNetAlternanceGEP::StaticClass()}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAlternanceGEP::Instancier(ANetBase); };
    contexte.Base->Ouvrir(c.produit, c.version);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"ALTERNANCEGEP");
    EXPECT_EQ(net != nullptr ? net->ClassType() : nullptr, c.classe) << int(c.produit) << " " << int(*c.version.begin());
  }
}

}  // namespace NetTableTrv_AlternanceGEPTest
