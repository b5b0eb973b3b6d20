#include "storage/marks/NetTableTrv_Palier.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/tests/NetBaseMatieresEssai.h"

namespace NetTableTrv_PalierTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_PalierDeclarer(TNetBase* ANetBase) { TInstanciateurPalier::Instancier(ANetBase); }

struct NetTableTrv_PalierCasClasse {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_Palier, ClasseSelonProduitEtVersion) {
  const NetTableTrv_PalierCasClasse cas[] = {
      {PMK_TARVIK, {19, 9}, "nil"},          {PMK_TARVIK, {20, 0, 0, 0}, "TNetPalierAvant21"},
      {PMK_TARVIK, {21}, "TNetPalier"},      {PMK_QEL, {15}, "nil"},
      {PMK_QEL, {16, 0, 0, 0}, "TNetPalierAvant21"}, {PMK_VIRAMEL, {11}, "nil"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, "TNetPalierAvant21"}, {PMK_VIRAMEL, {21, 0, 0, 0}, "TNetPalier"},
  };
  for (const NetTableTrv_PalierCasClasse& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), NetTableTrv_PalierDeclarer);
    EXPECT_EQ(contexte.ClasseNetXi(u"PALIER"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_Palier, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), NetTableTrv_PalierDeclarer);
  TypePalier palier{};
  palier.Ident = 7;
  palier.Libelle = u"Palier 2";
  palier.Code = u"P2";
  palier.Ordre = 2;
  palier.EquivalenceCadreEuropeen = u"A2";
  palier.DepuisXML = true;
  palier.IdLPC = u"X9";
  const std::string hex = contexte.Ecrire(u"PALIER", &palier);
  EXPECT_EQ(hex, "07000000" "08000000" "50616C6965722032" "02000000" "5032" "02000000" "02000000" "4132" "01"
                 "02000000" "5839");
  TypePalier lu{};
  contexte.Lire(u"PALIER", hex, &lu);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.Libelle, u"Palier 2");
  EXPECT_EQ(lu.Code, u"P2");
  EXPECT_EQ(lu.Ordre, 2);
  EXPECT_EQ(lu.EquivalenceCadreEuropeen, u"A2");
  EXPECT_TRUE(lu.DepuisXML);
  EXPECT_EQ(lu.IdLPC, u"X9");
}

TEST(NetTableTrv_Palier, AvantVingtEtUnSansIdentifiantExterne) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({20, 1}), NetTableTrv_PalierDeclarer);
  TypePalier lu{};
  lu.IdLPC = u"ancien";
  contexte.Lire(u"PALIER", "03000000" "01000000" "4C" "02000000" "5033" "FFFFFFFF" "00000000" "00", &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.Libelle, u"L");
  EXPECT_EQ(lu.Code, u"P3");
  EXPECT_EQ(lu.Ordre, -1);
  EXPECT_EQ(lu.EquivalenceCadreEuropeen, u"");
  EXPECT_FALSE(lu.DepuisXML);
  EXPECT_EQ(lu.IdLPC, u"");
  // The older form is never written.
  TypePalier palier{};
  EXPECT_ANY_THROW(contexte.Ecrire(u"PALIER", &palier));
}

}  // namespace NetTableTrv_PalierTest
