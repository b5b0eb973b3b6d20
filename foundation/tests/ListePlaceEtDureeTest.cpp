#include "foundation/ListePlaceEtDuree.h"

#include <gtest/gtest.h>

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

}  // namespace
