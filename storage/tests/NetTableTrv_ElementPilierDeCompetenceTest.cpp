#include "storage/marks/NetTableTrv_ElementPilierDeCompetence.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/structure/NetTableTrv_PilierDeCompetence.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Palier.h"

namespace NetTableTrv_ElementPilierDeCompetenceTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_ElementPilierDeclarer(TNetBase* ANetBase) {
  TInstanciateurElementPilierDeCompetence::Instancier(ANetBase);
}

}  // namespace

TEST(NetTableTrv_ElementPilierDeCompetence, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetElementPilierDeCompetence"},
      {PMK_QEL, {15}, "nil"},
      {PMK_QEL, {16, 0, 0, 0}, "TNetElementPilierDeCompetenceQELAvant20_0_0"},
      {PMK_QEL, {20, 0, 0, 0}, "TNetElementPilierDeCompetence"},
      {PMK_VIRAMEL, {9}, "nil"},
      {PMK_VIRAMEL, {10, 0, 0, 0}, "TNetElementPilierDeCompetenceVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11, 9}, "TNetElementPilierDeCompetenceVLMAvant12_0_0"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, "TNetElementPilierDeCompetence"},
  };
  for (const Cas& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), NetTableTrv_ElementPilierDeclarer);
    EXPECT_EQ(contexte.ClasseNetXi(u"ELEMENTPILIERDECOMPETENCE"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_ElementPilierDeCompetence, EcritEtReluPalierPuisPilier) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), NetTableTrv_ElementPilierDeclarer);
  TypePilierDeCompetence pilier{};
  const uint32_t numeroPilier = CreerLigne(*contexte.BaseXi->XiPilierDeCompetence(), pilier);
  TypePalier palier{};
  const uint32_t numeroPalier = CreerLigne(*contexte.BaseXi->XiPalier(), palier);
  TypeElementPilierDeCompetence element{};
  element.Ident = 6;
  element.NumeroPilierDeCompetence = numeroPilier;
  element.NumeroPalier = numeroPalier;
  element.Ordre = 2;
  element.CodeReference = u"R";
  element.Libelle = u"L";
  element.DepuisXML = true;
  const std::string hex = contexte.Ecrire(u"ELEMENTPILIERDECOMPETENCE", &element);
  EXPECT_EQ(hex, "06000000" + HexCardinal(pilier.Ident) + HexCardinal(palier.Ident) + "02000000" "01000000" "52"
                 "01000000" "4C" "01");
  TypeElementPilierDeCompetence lu{};
  contexte.Lire(u"ELEMENTPILIERDECOMPETENCE", hex, &lu);
  EXPECT_EQ(lu.NumeroPilierDeCompetence, numeroPilier);
  EXPECT_EQ(lu.NumeroPalier, numeroPalier);
  EXPECT_EQ(lu.Ordre, 2);
  EXPECT_EQ(lu.CodeReference, u"R");
  EXPECT_EQ(lu.Libelle, u"L");
  EXPECT_TRUE(lu.DepuisXML);
  // Both references are required: the level's failure is reported first.
  auto* net = dynamic_cast<TNetElementPilierDeCompetence*>(contexte.NetXi(u"ELEMENTPILIERDECOMPETENCE"));
  ASSERT_NE(net, nullptr);
  TypeNetElementPilierDeCompetence stocke{};
  stocke.Ident = 6;
  stocke.IdentPalier = 0;
  stocke.IdentPilierDeCompetence = 8888;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.NumeroPalier, 0u);
  EXPECT_EQ(lu.NumeroPilierDeCompetence, 0u);
  const std::string messages = MessagesErreur(erreur);
  const size_t palierErreur = messages.find("TXiPalier - IDENT = 0");
  const size_t pilierErreur = messages.find("TXiPilierDeCompetence - IDENT = 8888");
  ASSERT_NE(palierErreur, std::string::npos) << messages;
  ASSERT_NE(pilierErreur, std::string::npos) << messages;
  EXPECT_LT(palierErreur, pilierErreur);
}

TEST(NetTableTrv_ElementPilierDeCompetence, EmploiDuTempsAvantVingtSansPalier) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({19}), NetTableTrv_ElementPilierDeclarer);
  TypePilierDeCompetence pilier{};
  const uint32_t numeroPilier = CreerLigne(*contexte.BaseXi->XiPilierDeCompetence(), pilier);
  TypeElementPilierDeCompetence lu{};
  contexte.Lire(u"ELEMENTPILIERDECOMPETENCE",
                "09000000" + HexCardinal(pilier.Ident) + "05000000" "01000000" "43" "02000000" "4C4C", &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroPilierDeCompetence, numeroPilier);
  EXPECT_EQ(lu.NumeroPalier, 0u);
  EXPECT_EQ(lu.Ordre, 5);
  EXPECT_EQ(lu.CodeReference, u"C");
  EXPECT_EQ(lu.Libelle, u"LL");
  EXPECT_TRUE(lu.DepuisXML);
}

namespace {

void NetTableTrv_ElementPilierDeclarerAvecAnciens(TNetBase* ANetBase) {
  TInstanciateurTexteVlmAvant1200::Instancier(ANetBase);
  TInstanciateurPilierDeCompetence::Instancier(ANetBase);
  TInstanciateurElementPilierDeCompetence::Instancier(ANetBase);
}

// A grades base below 12 whose old pillar 50 became (pillar, level) and
// whose old text 40 is "Lire".
struct TElementsAnciensEssai {
  explicit TElementsAnciensEssai(std::initializer_list<uint8_t> AVersion)
      : Contexte(PMK_VIRAMEL, CreerVersion(AVersion), NetTableTrv_ElementPilierDeclarerAvecAnciens) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroPilier = CreerLigne(*base->XiPilierDeCompetence(), Pilier);
    NumeroPalier = CreerLigne(*base->XiPalier(), Palier);
    auto* textes = static_cast<TXiTexteVlmAvant1200*>(base->GetTable(TXiTexteVlmAvant1200::StaticClass()));
    TypeTexteVlmAvant1200 texte{};
    texte.Ident = 40;
    texte.Chaine = u"Lire";
    textes->CreerArticle(texte);
    Convertisseur = dynamic_cast<TConvertisseurPilier*>(ConvertisseursNetXiTrv::Convertisseur(
        Contexte.NetXi(u"ELEMENTPILIERDECOMPETENCE"), NetTableTrv_PilierDeCompetence::cConvertisseurPiliers));
    if (Convertisseur != nullptr) Convertisseur->AjouterNouvelleCle(50, Pilier.Ident, Palier.Ident);
  }

  TContexteMatieresEssai Contexte;
  TypePilierDeCompetence Pilier{};
  TypePalier Palier{};
  uint32_t NumeroPilier = 0, NumeroPalier = 0;
  TConvertisseurPilier* Convertisseur = nullptr;
};

}  // namespace

TEST(NetTableTrv_ElementPilierDeCompetence, NotesAvantOnzePilierTraduitEtTexteAncien) {
  TElementsAnciensEssai essai({10, 5});
  ASSERT_NE(essai.Convertisseur, nullptr);
  auto* net = dynamic_cast<TNetElementPilierDeCompetenceVLMAvant11_0_0*>(
      essai.Contexte.NetXi(u"ELEMENTPILIERDECOMPETENCE"));
  ASSERT_NE(net, nullptr);
  // Ident, old pillar 50, order 4, code "C\xE9" (length byte then 11 bytes), label 40.
  const std::string hex = "07000000" "32000000" "04000000" "0243E9000000000000000000" "28000000";
  TypeElementPilierDeCompetence lu{};
  essai.Contexte.Lire(u"ELEMENTPILIERDECOMPETENCE", hex, &lu);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.NumeroPilierDeCompetence, essai.NumeroPilier);
  EXPECT_EQ(lu.NumeroPalier, essai.NumeroPalier);
  EXPECT_EQ(lu.Ordre, 4);
  EXPECT_EQ(lu.CodeReference, u"Cé");
  EXPECT_EQ(lu.Libelle, u"Lire");
  EXPECT_TRUE(lu.DepuisXML);
  // An old pillar the translator does not know: both references missing;
  // an unknown text: empty label.
  TypeNetElementPilierDeCompetenceVLMAvant11_0_0 stocke{};
  stocke.Ident = 8;
  stocke.IdentPilierDeCompetence = 51;
  stocke.IdentLibelle = 41;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.NumeroPilierDeCompetence, 0u);
  EXPECT_EQ(lu.NumeroPalier, 0u);
  EXPECT_EQ(lu.Libelle, u"");
  const std::string messages = MessagesErreur(erreur);
  EXPECT_NE(messages.find("TXiPilierDeCompetence - IDENT = 0"), std::string::npos) << messages;
  EXPECT_NE(messages.find("TXiPalier - IDENT = 0"), std::string::npos) << messages;
  // A code length beyond its capacity is refused.
  stocke.CodeReference[0] = 12;
  EXPECT_ANY_THROW(net->ConvertirDepuisNet(stocke, lu, erreur, 0));
}

TEST(NetTableTrv_ElementPilierDeCompetence, NotesOnzeOrdreRenduUnique) {
  TElementsAnciensEssai essai({11, 0});
  ASSERT_NE(essai.Convertisseur, nullptr);
  auto* net = dynamic_cast<TNetElementPilierDeCompetenceVLMAvant12_0_0*>(
      essai.Contexte.NetXi(u"ELEMENTPILIERDECOMPETENCE"));
  ASSERT_NE(net, nullptr);
  TXiElementPilierDeCompetence* table = essai.Contexte.BaseXi->XiElementPilierDeCompetence();
  const int32_t attendus[] = {3, 2, 1, 0, -1};
  for (uint32_t i = 0; i < 5; ++i) {
    const std::string hex =
        HexCardinal(20 + i) + "32000000" "03000000" + HexCourte("E" + std::to_string(i), 10) + "28000000";
    TypeElementPilierDeCompetence lu{};
    essai.Contexte.Lire(u"ELEMENTPILIERDECOMPETENCE", hex, &lu);
    EXPECT_EQ(lu.Ordre, attendus[i]);
    EXPECT_EQ(lu.CodeReference, u"E" + DepuisUtf8(std::to_string(i)));
    EXPECT_EQ(lu.Libelle, u"Lire");
    ASSERT_NE(table->CreerArticle(lu), 0u);
  }
  // A code length beyond 10 is refused.
  EXPECT_ANY_THROW({
    TypeElementPilierDeCompetence lu{};
    essai.Contexte.Lire(u"ELEMENTPILIERDECOMPETENCE",
                        "09000000" "32000000" "03000000" "0B00" + std::string(40, '0') + "28000000", &lu);
  });
}

TEST(NetTableTrv_ElementPilierDeCompetence, NotesAvantDouzeSansTraducteur) {
  // The pillars' table is not declared: no translator.
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({11}), NetTableTrv_ElementPilierDeclarer);
  auto* net = dynamic_cast<TNetElementPilierDeCompetenceVLMAvant12_0_0*>(contexte.NetXi(u"ELEMENTPILIERDECOMPETENCE"));
  ASSERT_NE(net, nullptr);
  TypeNetElementPilierDeCompetenceVLMAvant12_0_0 stocke{};
  stocke.Ident = 3;
  stocke.IdentPilierDeCompetence = 50;
  TypeElementPilierDeCompetence lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.NumeroPilierDeCompetence, 0u);
  EXPECT_EQ(lu.NumeroPalier, 0u);
  EXPECT_NE(MessagesErreur(erreur).find("TXiPilierDeCompetence - IDENT = 0"), std::string::npos);
}

}  // namespace NetTableTrv_ElementPilierDeCompetenceTest
