// The durations per resource and subject: sums, totals, the main subject
// with its tie rule, the unknown resources and the emptying.
#include "tables/meetings/Type_MatiereDuree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Type_MatiereDureeTest {

namespace {

TypeDuree Heures(double AHeures) { return TypeDuree::DepuisReel(AHeures / 24); }

std::vector<uint32_t> Trie(const TCardinalDynArray& ANumeros) {
  std::vector<uint32_t> v(ANumeros.begin(), ANumeros.end());
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace

TEST(Type_MatiereDuree, SommeParRessourceEtMatiere) {
  TListeMatiereDureeParRessource liste;
  liste.AjouterUneMatiereAUneRessource(1, 10, Heures(1));
  liste.AjouterUneMatiereAUneRessource(1, 10, Heures(2));
  liste.AjouterUneMatiereAUneRessource(1, 20, Heures(1.5));
  liste.AjouterUneMatiereAUneRessource(2, 10, Heures(4));
  EXPECT_EQ(Trie(liste.NumerosRessource()), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(Trie(liste.NumerosMatieresDeRessource(1)), (std::vector<uint32_t>{10, 20}));
  EXPECT_TRUE(liste.DureePourLaRessourceEtLaMatiere(1, 10) == Heures(3));
  EXPECT_TRUE(liste.DureePourLaRessourceEtLaMatiere(1, 20) == Heures(1.5));
  EXPECT_TRUE(liste.DureePourLaRessourceEtLaMatiere(2, 10) == Heures(4));
  EXPECT_TRUE(liste.DureePourLaRessource(1) == Heures(4.5));
  EXPECT_EQ(liste.MatiereMaxDureeDeRessource(1), 10u);
  EXPECT_EQ(liste.MatiereMaxDureeDeRessource(2), 10u);
}

TEST(Type_MatiereDuree, AbsentsDonnentZero) {
  TListeMatiereDureeParRessource liste;
  EXPECT_EQ(liste.NumerosRessource().Length(), 0);
  liste.AjouterUneMatiereAUneRessource(1, 10, Heures(2));
  EXPECT_TRUE(liste.DureePourLaRessourceEtLaMatiere(1, 99) == 0.0);
  EXPECT_TRUE(liste.DureePourLaRessourceEtLaMatiere(7, 10) == 0.0);
  EXPECT_TRUE(liste.DureePourLaRessource(7) == 0.0);
  EXPECT_EQ(liste.NumerosMatieresDeRessource(7).Length(), 0);
  EXPECT_EQ(liste.MatiereMaxDureeDeRessource(7), 0u);
}

TEST(Type_MatiereDuree, EgaliteGardeLaPremiereEnumeree) {
  TListeMatiereDureeParRessource liste;
  liste.AjouterUneMatiereAUneRessource(1, 10, Heures(3));
  liste.AjouterUneMatiereAUneRessource(1, 20, Heures(1));
  liste.AjouterUneMatiereAUneRessource(1, 20, Heures(2));
  const TCardinalDynArray matieres = liste.NumerosMatieresDeRessource(1);
  ASSERT_EQ(matieres.Length(), 2);
  EXPECT_EQ(liste.MatiereMaxDureeDeRessource(1), matieres[0]);
  // A difference within the tolerance of durations is a tie as well.
  liste.AjouterUneMatiereAUneRessource(1, matieres[1], TypeDuree::DepuisReel(1e-15));
  EXPECT_EQ(liste.MatiereMaxDureeDeRessource(1), matieres[0]);
}

TEST(Type_MatiereDuree, TotauxNulsOuNegatifsSansMatierePrincipale) {
  TListeMatiereDureeParRessource liste;
  liste.AjouterUneMatiereAUneRessource(1, 10, Heures(0));
  liste.AjouterUneMatiereAUneRessource(1, 20, Heures(-2));
  EXPECT_EQ(liste.NumerosMatieresDeRessource(1).Length(), 2);
  EXPECT_EQ(liste.MatiereMaxDureeDeRessource(1), 0u);
}

TEST(Type_MatiereDuree, ViderOublieTout) {
  TListeMatiereDureeParRessource liste;
  liste.AjouterUneMatiereAUneRessource(1, 10, Heures(1));
  liste.AjouterUneMatiereAUneRessource(2, 10, Heures(1));
  liste.Vider();
  EXPECT_EQ(liste.NumerosRessource().Length(), 0);
  EXPECT_EQ(liste.NumerosMatieresDeRessource(1).Length(), 0);
  EXPECT_TRUE(liste.DureePourLaRessource(1) == 0.0);
  // The list is usable again afterwards.
  liste.AjouterUneMatiereAUneRessource(1, 30, Heures(2));
  EXPECT_EQ(liste.MatiereMaxDureeDeRessource(1), 30u);
}

}  // namespace Type_MatiereDureeTest
