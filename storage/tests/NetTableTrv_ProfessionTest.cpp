#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/Exceptions.h"
#include "storage/people/NetTableTrv_Profession.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_ProfessionTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

TClass ProfessionEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurProfession::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"PROFESSION");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Profession, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetProfession>(base.get(), base->XiProfession(), u"PROFESSION");
  const TypeProfession ligne{3, u"Long", u"L", u"12"};
  const std::string hexa = "03000000" + ChaineFormatee(u"Long") + ChaineFormatee(u"L") + ChaineFormatee(u"12");
  EXPECT_EQ(Ecrire(*net, ligne), hexa);
  const auto lu = Lire<TypeProfession>(*net, hexa);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.LibelleLong, u"Long");
  EXPECT_EQ(lu.LibelleCourt, u"L");
  EXPECT_EQ(lu.CodeSconet, u"12");
}

TEST(NetTableTrv_Profession, FormesAnciennes) {
  auto base = NouvelleBaseXiTrvEssai();
  {
    auto net = Mapping<TNetProfessionTrvAvant2000>(base.get(), base->XiProfession(), u"PROFESSION");
    const std::string hexa =
        "07000000"
        "0B004300E9006C006900620061007400610069007200650000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000"
        "03004300E9006C000000000000000000000000000000"
        "020039003900";
    const auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetProfessionTrvAvant2000>(hexa);
    ASSERT_EQ(hexa.size(), 2 * sizeof stocke);
    TypeProfession lu{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lu, erreur, 0);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(lu.Ident, 7u);
    EXPECT_EQ(lu.LibelleLong, u"C\u00E9libataire");
    EXPECT_EQ(lu.LibelleCourt, u"C\u00E9l");
    EXPECT_EQ(lu.CodeSconet, u"99");
    // A stored length above the capacity stops the reading.
    TypeNetProfessionTrvAvant2000 abime = stocke;
    abime.LibelleCourt.FLongueur = 11;
    EXPECT_THROW(net->ConvertirDepuisNet(abime, lu, erreur, 0), Exception);
  }
  {
    auto net = Mapping<TNetProfessionQELAvant1600>(base.get(), base->XiProfession(), u"PROFESSION");
    const std::string hexa =
        "07000000"
        "0B004300E9006C006900620061007400610069007200650000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000"
        "03004300E9006C000000000000000000000000000000"
        "020039003900";
    const auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetProfessionQELAvant1600>(hexa);
    ASSERT_EQ(hexa.size(), 2 * sizeof stocke);
    TypeProfession lu{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lu, erreur, 0);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(lu.Ident, 7u);
    EXPECT_EQ(lu.LibelleLong, u"C\u00E9libataire");
    EXPECT_EQ(lu.LibelleCourt, u"C\u00E9l");
    EXPECT_EQ(lu.CodeSconet, u"99");
    // A stored length above the capacity stops the reading.
    TypeNetProfessionQELAvant1600 abime = stocke;
    abime.LibelleCourt.FLongueur = 11;
    EXPECT_THROW(net->ConvertirDepuisNet(abime, lu, erreur, 0), Exception);
  }
  {
    // The grades product below 11: single-byte strings in code page 1252.
    auto net = Mapping<TNetProfessionVLMAvant11_0_0>(base.get(), base->XiProfession(), u"PROFESSION");
    const std::string hexa =
        "05000000"
        "0450E87265000000000000000000000000000000000000000000000000000000000000000000000000"
        "0150000000000000000000"
        "01310000";
    const auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetProfessionVLMAvant11_0_0>(hexa);
    ASSERT_EQ(hexa.size(), 2u * 60);
    TypeProfession lu{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lu, erreur, 0);
    EXPECT_EQ(lu.Ident, 5u);
    EXPECT_EQ(lu.LibelleLong, u"P\u00E8re");
    EXPECT_EQ(lu.LibelleCourt, u"P");
    EXPECT_EQ(lu.CodeSconet, u"1");
  }
}

TEST(NetTableTrv_Profession, ChoixDuFormat) {
  EXPECT_EQ(ProfessionEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetProfessionVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(ProfessionEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetProfessionTrvAvant2000::StaticClass());
  EXPECT_EQ(ProfessionEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetProfessionQELAvant1600::StaticClass());
  EXPECT_EQ(ProfessionEssaiClasse(PMK_QEL, {16, 0, 0, 0}), TNetProfessionTrvAvant2000::StaticClass());
  EXPECT_EQ(ProfessionEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetProfession::StaticClass());
  EXPECT_EQ(ProfessionEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(ProfessionEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetProfession::StaticClass());
}

}  // namespace NetTableTrv_ProfessionTest
