#include "foundation/AssociationStringCardinal.h"

#include <gtest/gtest.h>

#include <vector>

namespace AssociationStringCardinalTest {

namespace {

std::vector<Chaine> Cles(TAssociationStringCardinal& AAssociation) {
  std::vector<Chaine> cles;
  Chaine cle;
  for (bool encore = AAssociation.PremiereCle(cle); encore; encore = AAssociation.CleSuivante(cle))
    cles.push_back(cle);
  return cles;
}

}  // namespace

TEST(AssociationStringCardinal, ClesDansLOrdreDesUnitesUtf16) {
  TAssociationStringCardinal a(0, false);
  // UTF-16 code units: "B" (0x42) < "a" (0x61) < "é" (0xE9) < U+FF21; a
  // surrogate pair (0xD835...) sorts before U+FF21.
  for (const Chaine& cle : {Chaine(u"a"), Chaine(u"B"), Chaine(u"é"), Chaine(u"\uFF21"), Chaine(u"\U0001D400"),
                            Chaine(u""), Chaine(u"ab"), Chaine(u"A")})
    a.Associer(cle, 1);
  EXPECT_EQ(Cles(a), (std::vector<Chaine>{u"", u"A", u"B", u"a", u"ab", u"é", u"\U0001D400", u"\uFF21"}));
  EXPECT_EQ(a.NombreCles(), 8);
}

TEST(AssociationStringCardinal, LaCasseCompte) {
  TAssociationStringCardinal a(0, false);
  a.Associer(u"Nom", 1);
  a.Associer(u"nom", 2);
  EXPECT_EQ(a.Valeur(u"Nom"), 1u);
  EXPECT_EQ(a.Valeur(u"nom"), 2u);
  EXPECT_EQ(a.Valeur(u"NOM"), 0u);
  EXPECT_FALSE(a.Existe(u"NOM"));
}

TEST(AssociationStringCardinal, ValeurNulleDonneeALaCreation) {
  TAssociationStringCardinal a(0xFFFFFFFF, true);
  EXPECT_EQ(a.Valeur(u"x"), 0xFFFFFFFFu);
  a.Associer(u"x", 0);
  EXPECT_TRUE(a.Existe(u"x"));
  EXPECT_EQ(a.Valeur(u"x"), 0u);
  a.Associer(u"y", 4);
  uint32_t valeur = 99;
  ASSERT_TRUE(a.PremiereValeur(valeur));
  EXPECT_EQ(valeur, 0u);
  ASSERT_TRUE(a.ValeurSuivante(valeur));
  EXPECT_EQ(valeur, 4u);
  EXPECT_FALSE(a.ValeurSuivante(valeur));
  a.Associer(u"x", 0xFFFFFFFF);
  EXPECT_FALSE(a.Existe(u"x"));
  EXPECT_EQ(Cles(a), (std::vector<Chaine>{u"y"}));
}

}  // namespace AssociationStringCardinalTest
