#include "foundation/ListePlaceEtDuree.h"

#include <gtest/gtest.h>

namespace ListePlaceEtDureeTest {

namespace {

TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

TEST(ListePlaceEtDuree, Element) {
  TypePlaceEtDuree element = TypePlaceEtDuree::Create(12, 3, SemaineQ, Semaines(1, 5));
  EXPECT_EQ(element.Place, 12u);
  EXPECT_EQ(element.Duree, 3u);
  EXPECT_EQ(element.Periode, SemaineQ);
  EXPECT_TRUE(element.Domaine == Semaines(1, 5));
  element.Initialiser();
  EXPECT_EQ(element.Place, 0u);
  EXPECT_EQ(element.Duree, 0u);
  EXPECT_EQ(element.Periode, SemaineAB);
  EXPECT_EQ(element.Domaine.Image(), 0u);
  EXPECT_EQ(TypePlaceEtDuree().Periode, SemaineAB);
}

TEST(ListePlaceEtDuree, Liste) {
  TypeListePlaceEtDuree liste;
  liste.Ajouter(TypePlaceEtDuree::Create(30, 2, SemaineA, Semaines(1, 2)));
  liste.Ajouter(TypePlaceEtDuree::Create(10, 1, SemaineAB, Semaines(3, 4)));
  liste.Ajouter(TypePlaceEtDuree::Create(10, 1, SemaineA, Semaines(3, 4)));
  EXPECT_EQ(liste.IndexDe(TypePlaceEtDuree::Create(10, 1, SemaineA, Semaines(3, 4)), 0), 2);
  EXPECT_EQ(liste.IndexDe(TypePlaceEtDuree::Create(10, 1, SemaineA, Semaines(3, 5)), 0), -4);
  liste.Trier(nullptr);
  const TPlaceEtDureeDynArray tableau = liste.VersTableau();
  ASSERT_EQ(tableau.Length(), 3);
  EXPECT_EQ(tableau[0].Place, 10u);
  EXPECT_EQ(tableau[0].Periode, SemaineA);
  EXPECT_EQ(tableau[1].Periode, SemaineAB);
  EXPECT_EQ(tableau[2].Place, 30u);
  liste.Vider();
  EXPECT_EQ(liste.Count(), 0);
}

// The storage grows to 8 items, then by half; a copy made before an append
// keeps its own items.
TEST(ListePlaceEtDuree, CroissanceEtCopie) {
  TypeListePlaceEtDuree liste;
  liste.Ajouter(TypePlaceEtDuree::Create(0, 1, SemaineAB, Semaines(1, 1)));
  EXPECT_EQ(liste.Capacite(), 8);
  for (uint32_t i = 1; i < 9; ++i) liste.Ajouter(TypePlaceEtDuree::Create(i, 1, SemaineAB, Semaines(1, 1)));
  EXPECT_EQ(liste.Count(), 9);
  EXPECT_EQ(liste.Capacite(), 12);
  for (uint32_t i = 9; i < 13; ++i) liste.Ajouter(TypePlaceEtDuree::Create(i, 1, SemaineAB, Semaines(1, 1)));
  EXPECT_EQ(liste.Capacite(), 18);
  const TypeListePlaceEtDuree copie = liste;
  liste.SetElement(0, TypePlaceEtDuree::Create(99, 1, SemaineA, Semaines(2, 2)));
  liste.Ajouter(TypePlaceEtDuree::Create(50, 2, SemaineB, Semaines(3, 3)));
  EXPECT_EQ(copie.Count(), 13);
  EXPECT_EQ(copie.Element(0).Place, 0u);
  EXPECT_EQ(liste.Element(0).Place, 99u);
  const TPlaceEtDureeDynArray tableau = copie.VersTableau();
  ASSERT_EQ(tableau.Length(), 13);
  EXPECT_EQ(tableau[12].Place, 12u);
}

}  // namespace

}  // namespace ListePlaceEtDureeTest
