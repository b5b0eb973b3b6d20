#include "foundation/MappingCardinalCardinal.h"

#include <gtest/gtest.h>

#include <vector>

namespace MappingCardinalCardinalTest {

namespace {

std::vector<uint32_t> Cles(const MappingCardinalCardinal& AMapping, bool AParValeur, bool AReverse) {
  std::vector<uint32_t> cles;
  for (uint32_t cle : AMapping.Clefs(AParValeur, AReverse)) cles.push_back(cle);
  return cles;
}

}  // namespace

TEST(MappingCardinalCardinal, CleAbsenteDonneZero) {
  MappingCardinalCardinal m;
  EXPECT_EQ(m.Valeur(4), 0u);
  EXPECT_FALSE(m.Existe(4));
  EXPECT_EQ(m.NombreAssocs(), 0);
  m.Associer(4, 0);
  EXPECT_TRUE(m.Existe(4));
  EXPECT_EQ(m.NombreAssocs(), 1);
}

TEST(MappingCardinalCardinal, AssocierUneCleDejaPresenteRemplaceSaValeur) {
  MappingCardinalCardinal m;
  m.Associer(7, 1);
  m.Associer(7, 2);
  EXPECT_EQ(m.NombreAssocs(), 1);
  EXPECT_EQ(m.Valeur(7), 2u);
  EXPECT_EQ(m.NbAssocs, 1);
}

TEST(MappingCardinalCardinal, ParcoursDesClefs) {
  struct Cas {
    bool lookupInverse, parValeur, reverse;
    std::vector<uint32_t> attendu;
  };
  const Cas kCas[] = {
      {false, false, false, {1, 5, 8, 0xFFFFFFFF}},
      {false, false, true, {0xFFFFFFFF, 8, 5, 1}},
      {false, true, false, {1, 5, 8, 0xFFFFFFFF}},  // no inverse lookup: key order
      {true, true, false, {8, 0xFFFFFFFF, 1, 5}},   // values 10, 20, 30, 30
      {true, true, true, {5, 1, 0xFFFFFFFF, 8}},
      {true, false, false, {1, 5, 8, 0xFFFFFFFF}},
  };
  for (const Cas& c : kCas) {
    MappingCardinalCardinal m;
    m.Initialiser(c.lookupInverse);
    m.Associer(5, 30);
    m.Associer(0xFFFFFFFF, 20);
    m.Associer(1, 30);
    m.Associer(8, 10);
    EXPECT_EQ(Cles(m, c.parValeur, c.reverse), c.attendu)
        << c.lookupInverse << c.parValeur << c.reverse;
  }
}

TEST(MappingCardinalCardinal, MappingVideNeDonneAucuneClef) {
  MappingCardinalCardinal m;
  EXPECT_TRUE(Cles(m, false, false).empty());
  EXPECT_TRUE(Cles(m, false, true).empty());
  m.Associer(3, 3);
  EXPECT_EQ(Cles(m, false, true), (std::vector<uint32_t>{3}));
  auto iterateur = m.Clefs(false, false);
  EXPECT_TRUE(iterateur.MoveNext());
  EXPECT_EQ(iterateur.GetCurrent(), 3u);
  EXPECT_FALSE(iterateur.MoveNext());
  EXPECT_FALSE(iterateur.MoveNext());
}

TEST(MappingCardinalCardinal, ChangerUneValeurLaDeplaceDansLOrdreInverse) {
  MappingCardinalCardinal m;
  m.Initialiser(true);
  m.Associer(1, 10);
  m.Associer(2, 20);
  m.Associer(3, 30);
  m.Associer(1, 40);
  EXPECT_EQ(Cles(m, true, false), (std::vector<uint32_t>{2, 3, 1}));
  m.Associer(3, 5);
  EXPECT_EQ(Cles(m, true, false), (std::vector<uint32_t>{3, 2, 1}));
  EXPECT_EQ(Cles(m, false, false), (std::vector<uint32_t>{1, 2, 3}));
}

TEST(MappingCardinalCardinal, LIterateurParcourtLeMappingTelQuIlEtait) {
  MappingCardinalCardinal m;
  m.Associer(2, 2);
  m.Associer(4, 4);
  std::vector<uint32_t> cles;
  for (uint32_t cle : m.Clefs(false, false)) {
    cles.push_back(cle);
    m.Associer(cle + 1, 1);
  }
  EXPECT_EQ(cles, (std::vector<uint32_t>{2, 4}));
  EXPECT_EQ(Cles(m, false, false), (std::vector<uint32_t>{2, 3, 4, 5}));
}

TEST(MappingCardinalCardinal, LesTableauxCroissentParDix) {
  MappingCardinalCardinal m;
  m.Initialiser(true);
  m.Associer(1, 1);
  EXPECT_EQ(m.Assocs.Length(), 10);
  EXPECT_EQ(m.IndexParCle.Length(), 10);
  EXPECT_EQ(m.IndexParValeur.Length(), 10);
  for (uint32_t cle = 2; cle <= 11; ++cle) m.Associer(cle, cle);
  EXPECT_EQ(m.Assocs.Length(), 20);
  EXPECT_EQ(m.IndexParCle.Length(), 20);
  EXPECT_EQ(m.IndexParValeur.Length(), 20);
  EXPECT_EQ(m.NbAssocs, 11);
  EXPECT_EQ(m.NbAssocsIndexees, 11);
  // Without the inverse lookup, IndexParValeur stays empty.
  MappingCardinalCardinal sansInverse;
  sansInverse.Associer(1, 1);
  EXPECT_EQ(sansInverse.IndexParValeur.Length(), 0);
}

TEST(MappingCardinalCardinal, ViderRepartDeLaCaseZero) {
  MappingCardinalCardinal m;
  for (uint32_t cle = 1; cle <= 12; ++cle) m.Associer(cle, cle);
  m.Vider();
  EXPECT_EQ(m.NombreAssocs(), 0);
  EXPECT_EQ(m.NbAssocs, 0);
  EXPECT_FALSE(m.Existe(3));
  // The storage is kept.
  EXPECT_EQ(m.Assocs.Length(), 20);
  m.Associer(40, 4);
  EXPECT_EQ(m.IndexParCle[0], 0);
  EXPECT_EQ(m.Assocs[0].Cle, 40u);
  EXPECT_EQ(m.Valeur(40), 4u);
}

TEST(MappingCardinalCardinal, UneCopieEstIndependante) {
  MappingCardinalCardinal m1;
  m1.Associer(1, 10);
  m1.Associer(2, 20);
  MappingCardinalCardinal m2 = m1;
  // Shared until written.
  EXPECT_EQ(m2.Assocs.NombreReferences(), 2);
  m2.Associer(1, 11);
  m2.Associer(3, 30);
  EXPECT_EQ(m1.Valeur(1), 10u);
  EXPECT_FALSE(m1.Existe(3));
  EXPECT_EQ(m1.NombreAssocs(), 2);
  EXPECT_EQ(m2.Valeur(1), 11u);
  EXPECT_EQ(m2.NombreAssocs(), 3);
  m1 = m2;
  m1.Vider();
  EXPECT_EQ(m2.NombreAssocs(), 3);
  EXPECT_EQ(m2.Valeur(3), 30u);
}

TEST(MappingCardinalCardinal, UnEnregistrementRemisAZeroEstUnMappingVide) {
  MappingCardinalCardinal m;
  EXPECT_EQ(m.NbAssocs, 0);
  EXPECT_EQ(m.NbAssocsIndexees, 0);
  EXPECT_FALSE(m.AvecLookupInverse);
  EXPECT_EQ(m.Assocs.Length(), 0);
}

}  // namespace MappingCardinalCardinalTest
