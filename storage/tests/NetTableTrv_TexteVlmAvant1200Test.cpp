#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_TexteVlmAvant1200Test {

using namespace NetTableEssai;

namespace {

TClass TexteVlmEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurTexteVlmAvant1200::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"TEXTE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A piece below 11 as its 264 stored bytes: ident, text, next piece.
std::string TexteVlmEssaiMorceau(uint32_t AIdent, const Chaine& ATexte, uint32_t ASuivant) {
  std::string hexa = Hexa32(AIdent);
  std::vector<uint8_t> octets{static_cast<uint8_t>(ATexte.size())};
  for (char16_t c : ATexte) octets.push_back(static_cast<uint8_t>(c));
  octets.resize(256, 0);
  return hexa + Hexa(octets) + Hexa32(ASuivant);
}

}  // namespace

TEST(NetTableTrv_TexteVlmAvant1200, ChoixDuFormat) {
  EXPECT_EQ(TexteVlmEssaiClasse(PMK_VIRAMEL, 10), TNetTexteVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(TexteVlmEssaiClasse(PMK_VIRAMEL, 11), TNetTexteVlmAvant1200::StaticClass());
  EXPECT_EQ(TexteVlmEssaiClasse(PMK_VIRAMEL, 12), nullptr);
  EXPECT_EQ(TexteVlmEssaiClasse(PMK_QEL, 10), nullptr);
  EXPECT_EQ(TexteVlmEssaiClasse(PMK_TARVIK, 21), nullptr);
}

TEST(NetTableTrv_TexteVlmAvant1200, MorceauxReunisSousLePremier) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurTexteVlmAvant1200::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {10, 0, 0, 0});
  auto* net = dynamic_cast<TNetTexteVLMAvant11_0_0*>(contexte.Base->GetNetXiParNom(u"TEXTE"));
  ASSERT_NE(net, nullptr);
  auto* textes = static_cast<TXiTexteVlmAvant1200*>(contexte.BaseXi->GetTable(TXiTexteVlmAvant1200::StaticClass()));
  ASSERT_NE(textes, nullptr);
  const Chaine motif = ChaineCourteEssai::Motif(600);
  IPtr<IResultat> erreur;
  net->AvantLecture(erreur);
  // A text of 600 characters in three pieces (read in another order), and
  // a text of one piece.
  const std::string morceaux[] = {TexteVlmEssaiMorceau(8, motif.substr(255, 255), 9),
                                  TexteVlmEssaiMorceau(7, motif.substr(0, 255), 8),
                                  TexteVlmEssaiMorceau(9, motif.substr(510), 0),
                                  TexteVlmEssaiMorceau(4, u"Seul", 0)};
  for (const std::string& morceau : morceaux) {
    ASSERT_EQ(morceau.size(), 2u * 264);
    const auto stocke =
        ChaineCourteEssai::LireStocke<TypeNetTexteVLMAvant11_0_0>(&TypeInfo_TypeNetTexteVLMAvant11_0_0, morceau, false);
    TypeTexteVlmAvant1200 texte{};
    net->ConvertirDepuisNet(stocke, texte, erreur, 0);
    textes->CreerArticle(texte);
  }
  net->ApresLecture(erreur);
  EXPECT_EQ(textes->NbArticles(), 2u);
  Chaine texte;
  TNetTexteVlmAvant1200::TexteDIdent(contexte.BaseXi.get(), 7, texte, nullptr);
  EXPECT_EQ(texte, motif);
  TNetTexteVlmAvant1200::TexteDIdent(contexte.BaseXi.get(), 4, texte, nullptr);
  EXPECT_EQ(texte, u"Seul");
  TNetTexteVlmAvant1200::TexteDIdent(contexte.BaseXi.get(), 8, texte, nullptr);
  EXPECT_EQ(texte, u"");
  TNetTexteVlmAvant1200::TexteDIdent(contexte.BaseXi.get(), 0, texte, nullptr);
  EXPECT_EQ(texte, u"");
}

TEST(NetTableTrv_TexteVlmAvant1200, Version11TexteEntier) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiTexteVlmAvant1200 table;
  auto net = Mapping<TNetTexteVlmAvant1200>(base.get(), &table, u"TEXTE");
  const auto lu = Lire<TypeTexteVlmAvant1200>(*net, "05000000" "03000000" "4F7569");
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Chaine, u"Oui");
  // Without the temporary table nothing is found.
  Chaine texte = u"x";
  TNetTexteVlmAvant1200::TexteDIdent(base.get(), 5, texte, nullptr);
  EXPECT_EQ(texte, u"");
}

}  // namespace NetTableTrv_TexteVlmAvant1200Test
