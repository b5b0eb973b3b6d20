#include "foundation/MappingCardinalEnsembleCardinal.h"

#include <gtest/gtest.h>

#include <vector>

namespace MappingCardinalEnsembleCardinalTest {

namespace {

std::vector<uint32_t> Valeurs(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> valeurs;
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) valeurs.push_back(AEnsemble.Element(i));
  return valeurs;
}

TypeEnsembleCardinal Ensemble(std::initializer_list<uint32_t> AValeurs) {
  TypeEnsembleCardinal ensemble;
  for (uint32_t valeur : AValeurs) ensemble.Ajouter(valeur);
  return ensemble;
}

std::vector<uint32_t> Cles(const MappingCardinalEnsembleCardinal& AMapping, bool AParValeur, bool AReverse) {
  std::vector<uint32_t> cles;
  for (uint32_t cle : AMapping.Clefs(AParValeur, AReverse)) cles.push_back(cle);
  return cles;
}

}  // namespace

TEST(MappingCardinalEnsembleCardinal, AjouterDansEnsemble) {
  MappingCardinalEnsembleCardinal m;
  EXPECT_EQ(m.Valeur(4).Count(), 0);
  m.AjouterDansEnsemble(4, 9);
  m.AjouterDansEnsemble(4, 9);
  EXPECT_EQ(Valeurs(m.Valeur(4)), (std::vector<uint32_t>{9}));
  m.AjouterDansEnsemble(4, 2);
  m.AjouterDansEnsemble(1, 0xFFFFFFFF);
  EXPECT_EQ(Valeurs(m.Valeur(4)), (std::vector<uint32_t>{2, 9}));
  EXPECT_EQ(Valeurs(m.Valeur(1)), (std::vector<uint32_t>{0xFFFFFFFF}));
  EXPECT_EQ(m.NombreAssocs(), 2);
  EXPECT_EQ(Cles(m, false, false), (std::vector<uint32_t>{1, 4}));
}

TEST(MappingCardinalEnsembleCardinal, UneCopieGardeSesEnsembles) {
  MappingCardinalEnsembleCardinal m1;
  m1.AjouterDansEnsemble(1, 5);
  MappingCardinalEnsembleCardinal m2 = m1;
  m2.AjouterDansEnsemble(1, 6);
  m2.AjouterDansEnsemble(2, 7);
  EXPECT_EQ(Valeurs(m1.Valeur(1)), (std::vector<uint32_t>{5}));
  EXPECT_FALSE(m1.Existe(2));
  EXPECT_EQ(Valeurs(m2.Valeur(1)), (std::vector<uint32_t>{5, 6}));
}

TEST(MappingCardinalEnsembleCardinal, OrdreDesEnsembles) {
  struct Cas {
    std::initializer_list<uint32_t> a, b;
    int32_t attendu;
  };
  const Cas kCas[] = {
      {{9}, {1, 2}, -1},           // fewer values first
      {{1, 2}, {9}, 1},
      {{1, 5}, {1, 7}, -1},        // then the first differing value
      {{0xFFFFFFFF}, {1}, 1},      // unsigned
      {{3, 4}, {3, 4}, 0},
      {{}, {0}, -1},
  };
  for (const Cas& c : kCas)
    EXPECT_EQ(TOrdreEnsembleCardinalMapping::Comparer(Ensemble(c.a), Ensemble(c.b)), c.attendu);
}

TEST(MappingCardinalEnsembleCardinal, LOrdreInverseSuitLesEnsemblesQuiGrandissent) {
  MappingCardinalEnsembleCardinal m;
  m.Initialiser(true);
  m.AjouterDansEnsemble(1, 5);
  m.AjouterDansEnsemble(2, 3);
  m.AjouterDansEnsemble(3, 4);
  EXPECT_EQ(Cles(m, true, false), (std::vector<uint32_t>{2, 3, 1}));
  m.AjouterDansEnsemble(2, 8);
  EXPECT_EQ(Cles(m, true, false), (std::vector<uint32_t>{3, 1, 2}));
  m.AjouterDansEnsemble(3, 1);
  EXPECT_EQ(Cles(m, true, false), (std::vector<uint32_t>{1, 3, 2}));
  EXPECT_EQ(Cles(m, true, true), (std::vector<uint32_t>{2, 3, 1}));
}

}  // namespace MappingCardinalEnsembleCardinalTest
