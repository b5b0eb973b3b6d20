#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/Exceptions.h"
#include "storage/people/NetTableTrv_MotifDeSortie.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_MotifDeSortieTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

TClass MotifDeSortieEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurMotifDeSortie::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"MOTIFDESORTIE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_MotifDeSortie, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetMotifDeSortie>(base.get(), base->XiMotifDeSortie(), u"MOTIFDESORTIE");
  const TypeMotifDeSortie ligne{3, u"Long", u"L", u"12"};
  const std::string hexa = "03000000" + ChaineFormatee(u"Long") + ChaineFormatee(u"L") + ChaineFormatee(u"12");
  EXPECT_EQ(Ecrire(*net, ligne), hexa);
  const auto lu = Lire<TypeMotifDeSortie>(*net, hexa);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.LibelleLong, u"Long");
  EXPECT_EQ(lu.LibelleCourt, u"L");
  EXPECT_EQ(lu.CodeSconet, u"12");
}

TEST(NetTableTrv_MotifDeSortie, FormesAnciennes) {
  auto base = NouvelleBaseXiTrvEssai();
  {
    auto net = Mapping<TNetMotifDeSortieTrvAvant20_0_0>(base.get(), base->XiMotifDeSortie(), u"MOTIFDESORTIE");
    const std::string hexa =
        "07000000"
        "0B004300E9006C006900620061007400610069007200650000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000"
        "03004300E9006C000000000000000000000000000000"
        "020039003900";
    const auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetMotifDeSortieTrvAvant20_0_0>(hexa);
    ASSERT_EQ(hexa.size(), 2 * sizeof stocke);
    TypeMotifDeSortie lu{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lu, erreur, 0);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(lu.Ident, 7u);
    EXPECT_EQ(lu.LibelleLong, u"C\u00E9libataire");
    EXPECT_EQ(lu.LibelleCourt, u"C\u00E9l");
    EXPECT_EQ(lu.CodeSconet, u"99");
    // A stored length above the capacity stops the reading.
    TypeNetMotifDeSortieTrvAvant20_0_0 abime = stocke;
    abime.LibelleCourt.FLongueur = 11;
    EXPECT_THROW(net->ConvertirDepuisNet(abime, lu, erreur, 0), Exception);
  }
  {
    // The grades product below 11: single-byte strings in code page 1252.
    auto net = Mapping<TNetMotifDeSortieVLMAvant11_0_0>(base.get(), base->XiMotifDeSortie(), u"MOTIFDESORTIE");
    const std::string hexa =
        "05000000"
        "0450E87265000000000000000000000000000000000000000000000000000000000000000000000000"
        "0150000000000000000000"
        "01310000";
    const auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetMotifDeSortieVLMAvant11_0_0>(hexa);
    ASSERT_EQ(hexa.size(), 2u * 60);
    TypeMotifDeSortie lu{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lu, erreur, 0);
    EXPECT_EQ(lu.Ident, 5u);
    EXPECT_EQ(lu.LibelleLong, u"P\u00E8re");
    EXPECT_EQ(lu.LibelleCourt, u"P");
    EXPECT_EQ(lu.CodeSconet, u"1");
  }
}

TEST(NetTableTrv_MotifDeSortie, ChoixDuFormat) {
  EXPECT_EQ(MotifDeSortieEssaiClasse(PMK_VIRAMEL, {9, 0, 0, 0}), nullptr);
  EXPECT_EQ(MotifDeSortieEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetMotifDeSortieVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(MotifDeSortieEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetMotifDeSortieTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(MotifDeSortieEssaiClasse(PMK_QEL, {8, 0, 0, 0}), TNetMotifDeSortieTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(MotifDeSortieEssaiClasse(PMK_GK, {19, 0, 0, 0}), TNetMotifDeSortieTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(MotifDeSortieEssaiClasse(PMK_QEL, {19, 0, 0, 0}), TNetMotifDeSortieTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(MotifDeSortieEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetMotifDeSortie::StaticClass());
  EXPECT_EQ(MotifDeSortieEssaiClasse(PMK_TARVIK, {21, 0, 0, 0}), TNetMotifDeSortie::StaticClass());
}

}  // namespace NetTableTrv_MotifDeSortieTest
