#include "foundation/MappingCardinalDomaine.h"

#include <gtest/gtest.h>

#include <vector>

namespace MappingCardinalDomaineTest {

namespace {

TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

std::vector<uint32_t> Cles(const MappingCardinalDomaine& AMapping, bool AParValeur, bool AReverse) {
  std::vector<uint32_t> cles;
  for (uint32_t cle : AMapping.Clefs(AParValeur, AReverse)) cles.push_back(cle);
  return cles;
}

}  // namespace

TEST(MappingCardinalDomaine, CleAbsenteDonneLeDomaineVide) {
  MappingCardinalDomaine m;
  EXPECT_EQ(m.Valeur(3).Image(), 0u);
  EXPECT_FALSE(m.Existe(3));
  m.Associer(3, Semaines(1, 4));
  EXPECT_EQ(m.Valeur(3).Image(), Semaines(1, 4).Image());
  // Unlike an association, the empty set is a value like any other.
  m.Associer(3, DomaineVide);
  EXPECT_TRUE(m.Existe(3));
  EXPECT_EQ(m.NombreAssocs(), 1);
}

TEST(MappingCardinalDomaine, AssignerPrendUneCopiePrivee) {
  MappingCardinalDomaine m1;
  m1.Initialiser(true);
  m1.Associer(1, Semaines(1, 1));
  m1.Associer(2, Semaines(2, 2));
  MappingCardinalDomaine m2;
  m2.Assigner(m1);
  EXPECT_EQ(m2.Assocs.NombreReferences(), 1);
  EXPECT_EQ(m1.Assocs.NombreReferences(), 1);
  EXPECT_TRUE(m2.AvecLookupInverse);
  EXPECT_EQ(m2.NombreAssocs(), 2);
  m2.Associer(1, Semaines(9, 9));
  EXPECT_EQ(m1.Valeur(1).Image(), Semaines(1, 1).Image());
  EXPECT_EQ(m2.Valeur(1).Image(), Semaines(9, 9).Image());
  EXPECT_EQ(m2.Valeur(2).Image(), Semaines(2, 2).Image());
}

TEST(MappingCardinalDomaine, CopieParValeur) {
  MappingCardinalDomaine m1;
  m1.Associer(5, Semaines(3, 4));
  MappingCardinalDomaine m2 = m1;
  m2.Associer(5, Semaines(6, 6));
  m2.Associer(6, Semaines(6, 6));
  EXPECT_EQ(m1.Valeur(5).Image(), Semaines(3, 4).Image());
  EXPECT_FALSE(m1.Existe(6));
}

// Week sets have no order here: with the inverse lookup, the value walk keeps
// the order in which the values were given, a changed value going last.
TEST(MappingCardinalDomaine, SansOrdreDeValeurLOrdreInverseSuitLesAffectations) {
  MappingCardinalDomaine m;
  m.Initialiser(true);
  m.Associer(3, Semaines(5, 5));
  m.Associer(1, Semaines(1, 1));
  m.Associer(2, Semaines(3, 3));
  EXPECT_EQ(Cles(m, true, false), (std::vector<uint32_t>{3, 1, 2}));
  m.Associer(3, Semaines(2, 2));
  EXPECT_EQ(Cles(m, true, false), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(Cles(m, false, true), (std::vector<uint32_t>{3, 2, 1}));
  EXPECT_EQ(m.Valeur(3).Image(), Semaines(2, 2).Image());
  EXPECT_EQ(TOrdreDomaineMapping::Comparer(Semaines(1, 1), Semaines(1, 1)), -1);
}

// Assigner copies the free slots too, and an insertion takes a listed free
// slot before a new one.
TEST(MappingCardinalDomaine, InsertionPrendDAbordUneCaseLibre) {
  MappingCardinalDomaine source;
  source.Associer(1, Semaines(1, 1));
  source.Associer(2, Semaines(2, 2));
  source.Associer(5, Semaines(5, 5));
  // Slot 1 (key 2) taken out of the index by hand and listed as free.
  source.IndexParCle = TDynArray<int32_t>{0, 2};
  source.Trous = TDynArray<int32_t>{1};
  source.NbAssocsIndexees = 2;
  MappingCardinalDomaine m;
  m.Assigner(source);
  EXPECT_EQ(m.Trous.NombreReferences(), 1);
  EXPECT_FALSE(m.Existe(2));
  m.Associer(3, Semaines(3, 3));
  EXPECT_EQ(m.NbAssocs, 3);
  EXPECT_EQ(m.NbAssocsIndexees, 3);
  EXPECT_EQ(m.IndexParCle[1], 1);
  EXPECT_EQ(m.Valeur(3).Image(), Semaines(3, 3).Image());
  m.Associer(4, Semaines(4, 4));
  EXPECT_EQ(m.NbAssocs, 4);
  EXPECT_EQ(std::vector<uint32_t>(Cles(m, false, false)), (std::vector<uint32_t>{1, 3, 4, 5}));
  // The source kept its own arrays.
  EXPECT_EQ(source.Valeur(5).Image(), Semaines(5, 5).Image());
  EXPECT_FALSE(source.Existe(3));
}

}  // namespace MappingCardinalDomaineTest
