#include "storage/marks/NetTableTrv_SurMatiere.h"

#include <gtest/gtest.h>

#include "storage/tests/NetBaseMatieresEssai.h"

namespace NetTableTrv_SurMatiereTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerSurMatieres(TNetBase* ANetBase) { TInstanciateurSurMatiere::Instancier(ANetBase); }

struct CasClasseSurMatiere {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_SurMatiere, ClasseSelonProduitEtVersion) {
  const CasClasseSurMatiere cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetSurMatiere"},
      {PMK_QEL, {15}, "nil"},
      {PMK_QEL, {16, 0, 0, 0}, "TNetSurMatiereTrvAvant20_0_0"},
      {PMK_QEL, {19}, "TNetSurMatiereTrvAvant20_0_0"},
      {PMK_QEL, {20}, "TNetSurMatiere"},
      {PMK_VIRAMEL, {10}, "TNetSurMatiereVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11}, "TNetSurMatiereTrvAvant20_0_0"},
      {PMK_VIRAMEL, {20}, "TNetSurMatiere"},
  };
  for (const CasClasseSurMatiere& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerSurMatieres);
    EXPECT_EQ(contexte.ClasseNetXi(u"SURMATIERE"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_SurMatiere, TroisFormatsLus) {
  TContexteMatieresEssai courant(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerSurMatieres);
  const TypeSurMatiere surMatiere{2, u"Sciences"};
  const std::string hex = courant.Ecrire(u"SURMATIERE", &surMatiere);
  EXPECT_EQ(hex, "02000000" "08000000536369656E636573");
  TypeSurMatiere lu{};
  courant.Lire(u"SURMATIERE", hex, &lu);
  EXPECT_EQ(lu.Libelle, u"Sciences");

  TContexteMatieresEssai qel(PMK_QEL, CreerVersion({17}), DeclarerSurMatieres);
  qel.Lire(u"SURMATIERE", HexCardinal(3) + HexCourte("Langues", 12), &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.Libelle, u"Langues");

  // Fifteen single-byte characters fill the field.
  TContexteMatieresEssai brut(PMK_VIRAMEL, CreerVersion({10}), DeclarerSurMatieres);
  brut.Lire(u"SURMATIERE", HexCardinal(4) + HexCourteAnsi("Enseignements G", 15), &lu);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.Libelle, u"Enseignements G");
}

}  // namespace NetTableTrv_SurMatiereTest
