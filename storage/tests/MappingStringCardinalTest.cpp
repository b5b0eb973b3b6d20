#include <gtest/gtest.h>

#include <vector>

#include "platform/Exceptions.h"
#include "storage/common/MappingStringCardinal.h"

namespace MappingStringCardinalTest {

namespace {

// The keys in the order of an index (by key, or by value).
std::vector<Chaine> MappingStringCardinalTest_Ordre(const MappingStringCardinal& AMapping, bool AParValeur) {
  std::vector<Chaine> cles;
  const TDynArray<int32_t>& index = AParValeur ? AMapping.IndexParValeur : AMapping.IndexParCle;
  for (int32_t i = 0; i < AMapping.NbAssocsIndexees; ++i) cles.push_back(AMapping.Assocs[index[i]].Cle);
  return cles;
}

}  // namespace

TEST(MappingStringCardinal, DefinirValeurExiste) {
  MappingStringCardinal mapping{};
  mapping.Definir(u"b", 2);
  mapping.Definir(u"a", 1);
  mapping.Definir(u"B", 3);
  mapping.Definir(u"zero", 0);
  EXPECT_EQ(mapping.NombreAssocs(), 4);
  EXPECT_EQ(mapping.Valeur(u"a"), 1u);
  EXPECT_EQ(mapping.Valeur(u"b"), 2u);
  // Keys differing only in case are different keys.
  EXPECT_EQ(mapping.Valeur(u"B"), 3u);
  EXPECT_FALSE(mapping.Existe(u"A"));
  // An absent key reads as 0, like a stored 0: Existe tells them apart.
  EXPECT_EQ(mapping.Valeur(u"absent"), 0u);
  EXPECT_EQ(mapping.Valeur(u"zero"), 0u);
  EXPECT_FALSE(mapping.Existe(u"absent"));
  EXPECT_TRUE(mapping.Existe(u"zero"));
  // Defining an existing key changes its value without adding an association.
  mapping.Definir(u"b", 20);
  EXPECT_EQ(mapping.Valeur(u"b"), 20u);
  EXPECT_EQ(mapping.NombreAssocs(), 4);
  EXPECT_EQ(mapping.NbAssocs, 4);
}

TEST(MappingStringCardinal, OrdreDesCles) {
  MappingStringCardinal mapping{};
  for (const char16_t* cle : {u"b", u"ab", u"a", u"B", u"é", u""}) mapping.Definir(cle, 1);
  // Code unit by code unit, a prefix first.
  EXPECT_EQ(MappingStringCardinalTest_Ordre(mapping, false), (std::vector<Chaine>{u"", u"B", u"a", u"ab", u"b", u"é"}));
}

TEST(MappingStringCardinal, ChercherCle) {
  MappingStringCardinal mapping{};
  int32_t position = -1;
  EXPECT_FALSE(mapping.ChercherCle(u"x", position));
  EXPECT_EQ(position, 0);
  for (const char16_t* cle : {u"b", u"d", u"f"}) mapping.Definir(cle, 1);
  struct Cas {
    const char16_t* cle;
    bool trouve;
    int32_t position;
  };
  const Cas kCas[] = {{u"a", false, 0}, {u"b", true, 0}, {u"c", false, 1}, {u"d", true, 1},
                      {u"e", false, 2}, {u"f", true, 2}, {u"g", false, 3}};
  for (const Cas& c : kCas) {
    EXPECT_EQ(mapping.ChercherCle(c.cle, position), c.trouve) << VersUtf8(c.cle);
    EXPECT_EQ(position, c.position) << VersUtf8(c.cle);
  }
}

TEST(MappingStringCardinal, CroissanceParDix) {
  MappingStringCardinal mapping{};
  for (int i = 0; i < 10; ++i) mapping.Definir(Chaine(1, static_cast<Char>(u'a' + i)), i);
  EXPECT_EQ(mapping.Assocs.Length(), 10);
  EXPECT_EQ(mapping.IndexParCle.Length(), 10);
  // The eleventh insertion grows the slots and the index by 10.
  mapping.Definir(u"k", 10);
  EXPECT_EQ(mapping.Assocs.Length(), 20);
  EXPECT_EQ(mapping.IndexParCle.Length(), 20);
  EXPECT_EQ(mapping.NbAssocs, 11);
  EXPECT_EQ(mapping.NbAssocsIndexees, 11);
  // Without the inverse lookup the index by value stays empty.
  EXPECT_EQ(mapping.IndexParValeur.Length(), 0);
}

TEST(MappingStringCardinal, IndexParValeur) {
  MappingStringCardinal mapping{};
  mapping.Initialiser(true);
  mapping.Definir(u"c", 5);
  mapping.Definir(u"a", 7);
  mapping.Definir(u"b", 5);
  mapping.Definir(u"d", 4294967295u);
  // By value (unsigned), then by key.
  EXPECT_EQ(MappingStringCardinalTest_Ordre(mapping, true), (std::vector<Chaine>{u"b", u"c", u"a", u"d"}));
  int32_t position = -1;
  ASSERT_TRUE(mapping.ChercherCle(u"a", position));
  mapping.ModifierValeur(position, 1);
  EXPECT_EQ(mapping.Valeur(u"a"), 1u);
  EXPECT_EQ(MappingStringCardinalTest_Ordre(mapping, true), (std::vector<Chaine>{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(MappingStringCardinalTest_Ordre(mapping, false), (std::vector<Chaine>{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(mapping.NbAssocsIndexees, 4);
  std::vector<Chaine> parValeur;
  for (const Chaine& cle : mapping.Clefs(true, true)) parValeur.push_back(cle);
  EXPECT_EQ(parValeur, (std::vector<Chaine>{u"d", u"c", u"b", u"a"}));
}

TEST(MappingStringCardinal, InsererEtModifierValeur) {
  MappingStringCardinal mapping{};
  mapping.Definir(u"b", 2);
  int32_t position = -1;
  ASSERT_FALSE(mapping.ChercherCle(u"a", position));
  mapping.Inserer(u"a", 1, position);
  EXPECT_EQ(MappingStringCardinalTest_Ordre(mapping, false), (std::vector<Chaine>{u"a", u"b"}));
  EXPECT_EQ(mapping.Valeur(u"a"), 1u);
  mapping.ModifierValeur(1, 9);
  EXPECT_EQ(mapping.Valeur(u"b"), 9u);
  // A position outside the index would write past it; a present key would be
  // there twice.
  EXPECT_THROW(mapping.Inserer(u"c", 3, 3), EListError);
  EXPECT_THROW(mapping.Inserer(u"c", 3, -1), EListError);
  EXPECT_THROW(mapping.Inserer(u"a", 3, 0), EListError);
  EXPECT_THROW(mapping.ModifierValeur(2, 1), EListError);
  EXPECT_THROW(mapping.ModifierValeur(-1, 1), EListError);
  try {
    mapping.Inserer(u"c", 3, 5);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Position 5 hors des limites du mapping (0..2)");
  }
  EXPECT_EQ(mapping.NombreAssocs(), 2);
}

TEST(MappingStringCardinal, InsererDansUnTrou) {
  MappingStringCardinal mapping{};
  mapping.Definir(u"a", 1);
  mapping.Definir(u"b", 2);
  // A hole as a removal leaves it: slot 0 ("a") out of the index, its number
  // first in Trous.
  mapping.IndexParCle.Modifiable()[0] = 1;
  mapping.NbAssocsIndexees = 1;
  mapping.Trous = TDynArray<int32_t>{0};
  mapping.Definir(u"c", 3);
  EXPECT_EQ(mapping.NbAssocs, 2);
  EXPECT_EQ(mapping.NbAssocsIndexees, 2);
  EXPECT_EQ(mapping.Assocs[0].Cle, u"c");
  EXPECT_EQ(mapping.Valeur(u"c"), 3u);
  EXPECT_FALSE(mapping.Existe(u"a"));
}

TEST(MappingStringCardinal, ViderGardeLeStockage) {
  MappingStringCardinal mapping{};
  for (int i = 0; i < 3; ++i) mapping.Definir(Chaine(1, static_cast<Char>(u'a' + i)), i);
  mapping.Trous = TDynArray<int32_t>{1, 2};
  mapping.Vider();
  EXPECT_EQ(mapping.NbAssocs, 0);
  EXPECT_EQ(mapping.NbAssocsIndexees, 0);
  EXPECT_EQ(mapping.Trous.Length(), 0);
  EXPECT_EQ(mapping.Assocs.Length(), 10);
  EXPECT_EQ(mapping.IndexParCle.Length(), 10);
  EXPECT_FALSE(mapping.Existe(u"a"));
  mapping.Definir(u"z", 26);
  EXPECT_EQ(mapping.Valeur(u"z"), 26u);
}

TEST(MappingStringCardinal, CopieSurEcriture) {
  MappingStringCardinal original{};
  original.Definir(u"a", 1);
  MappingStringCardinal copie = original;
  EXPECT_EQ(copie.Assocs.NombreReferences(), 2);
  copie.Definir(u"a", 5);
  copie.Definir(u"b", 2);
  EXPECT_EQ(original.Valeur(u"a"), 1u);
  EXPECT_FALSE(original.Existe(u"b"));
  EXPECT_EQ(original.NombreAssocs(), 1);
  EXPECT_EQ(copie.Valeur(u"a"), 5u);
}

}  // namespace MappingStringCardinalTest
