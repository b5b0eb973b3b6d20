// The composition list of forecast courses: growth, negative indexes, range
// errors, copies that keep their own elements, the iterator, and what the
// field descriptions of a course record see of it.
#include "tables/forecast/Type_ListeCompositionCoursPrev.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

namespace Type_ListeCompositionCoursPrevTest {

namespace {

TypeCompositionCoursPrev Composition(uint32_t ANombre, double AHeures, bool AQuinzaine = false,
                                     bool ADedoublement = false) {
  TypeCompositionCoursPrev composition{};
  composition.NombreCours = ANombre;
  composition.DureeCours = TypeDuree::DepuisReel(AHeures / 24);
  composition.Quinzaine = AQuinzaine;
  composition.Dedoublement = ADedoublement;
  return composition;
}

TEST(Type_ListeCompositionCoursPrev, CapaciteHuitPuisMoitieEnPlus) {
  TypeListeCompositionCoursPrev liste;
  const struct {
    int32_t Count, Capacite;
  } kCas[] = {{1, 8}, {8, 8}, {9, 12}, {12, 12}, {13, 18}, {19, 27}};
  int32_t ajoutes = 0;
  for (const auto& c : kCas) {
    while (ajoutes < c.Count) liste.Ajouter(Composition(++ajoutes, 1));
    EXPECT_EQ(liste.Count(), c.Count);
    EXPECT_EQ(liste.Capacite(), c.Capacite) << c.Count;
  }
}

TEST(Type_ListeCompositionCoursPrev, ElementsEtIndicesNegatifs) {
  TypeListeCompositionCoursPrev liste;
  liste.AjouterTableau({Composition(1, 1), Composition(2, 2), Composition(3, 3)});
  EXPECT_EQ(liste.Element(-1).NombreCours, 3u);
  EXPECT_EQ(liste.Element(-3).NombreCours, 1u);
  EXPECT_EQ(liste.Element(1).NombreCours, 2u);
  EXPECT_THROW(liste.Element(3), ERangeError);
  EXPECT_THROW(liste.Element(-4), ERangeError);
  liste.SetElement(-1, Composition(9, 1));
  EXPECT_EQ(liste.Element(2).NombreCours, 9u);
  EXPECT_THROW(liste.SetElement(3, Composition(1, 1)), ERangeError);
}

TEST(Type_ListeCompositionCoursPrev, CopieIndependante) {
  TypeListeCompositionCoursPrev liste;
  liste.Ajouter(Composition(1, 1));
  TypeListeCompositionCoursPrev copie = liste;
  copie.SetElement(0, Composition(5, 2));
  copie.Ajouter(Composition(7, 3));
  EXPECT_EQ(liste.Count(), 1);
  EXPECT_EQ(liste.Element(0).NombreCours, 1u);
  EXPECT_EQ(copie.Count(), 2);
  EXPECT_EQ(copie.Element(0).NombreCours, 5u);
}

TEST(Type_ListeCompositionCoursPrev, ViderLibererAssignerCapacite) {
  TypeListeCompositionCoursPrev liste;
  liste.AjouterTableau({Composition(1, 1), Composition(2, 2), Composition(3, 3)});
  liste.Vider();
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_EQ(liste.Capacite(), 8);
  liste.Liberer();
  EXPECT_EQ(liste.Capacite(), 0);
  liste.Assigner({Composition(4, 1), Composition(5, 1)});
  EXPECT_EQ(liste.Count(), 2);
  liste.SetCapacite(1);
  EXPECT_EQ(liste.Count(), 1);
  EXPECT_EQ(liste.Element(0).NombreCours, 4u);
  const TDynArrayCompositionCoursPrev tableau = liste.VersTableau();
  ASSERT_EQ(tableau.Length(), 1);
  EXPECT_EQ(tableau[0].NombreCours, 4u);
}

TEST(Type_ListeCompositionCoursPrev, Iterateur) {
  TypeListeCompositionCoursPrev liste;
  liste.AjouterTableau({Composition(1, 1), Composition(2, 2)});
  TypeListeCompositionCoursPrev::TIterateurFwd iterateur = liste.Iterateur();
  uint32_t total = 0;
  int32_t n = 0;
  while (iterateur.EstValide()) {
    total += iterateur.Suivant().NombreCours;
    ++n;
  }
  EXPECT_EQ(n, 2);
  EXPECT_EQ(total, 3u);
}

TEST(Type_ListeCompositionCoursPrev, MemeGenre) {
  const TypeCompositionCoursPrev une = Composition(2, 1);
  EXPECT_TRUE(Type_ListeCompositionCoursPrev::EstMemeGenre(une, Composition(7, 1)));
  // Within the duration tolerance.
  TypeCompositionCoursPrev proche = une;
  proche.DureeCours = TypeDuree::DepuisReel(une.DureeCours.FValeur * (1 + 1e-13));
  EXPECT_TRUE(Type_ListeCompositionCoursPrev::EstMemeGenre(une, proche));
  EXPECT_FALSE(Type_ListeCompositionCoursPrev::EstMemeGenre(une, Composition(2, 2)));
  EXPECT_FALSE(Type_ListeCompositionCoursPrev::EstMemeGenre(une, Composition(2, 1, true)));
  EXPECT_FALSE(Type_ListeCompositionCoursPrev::EstMemeGenre(une, Composition(2, 1, false, true)));
}

TEST(Type_ListeCompositionCoursPrev, DescriptionDesChamps) {
  EXPECT_EQ(TypeInfo_TypeListeCompositionCoursPrev.Taille, static_cast<int32_t>(sizeof(TypeListeCompositionCoursPrev)));
  ASSERT_EQ(TypeInfo_TypeListeCompositionCoursPrev.NombreChamps, 2);
  TypeListeCompositionCoursPrev liste;
  liste.AjouterTableau({Composition(1, 1), Composition(2, 2), Composition(3, 3)});
  const auto* octets = reinterpret_cast<const uint8_t*>(&liste);
  const TChampTypeInfo& count = TypeInfo_TypeListeCompositionCoursPrev.Champs[0];
  const TChampTypeInfo& items = TypeInfo_TypeListeCompositionCoursPrev.Champs[1];
  EXPECT_EQ(LireOrdinal(octets + count.Offset, *count.Type), 3);
  const TOperationsTableauDynamique* tableau = items.Type->Tableau;
  EXPECT_EQ(tableau->Longueur(octets + items.Offset), 8);
  const auto* elements = static_cast<const TypeCompositionCoursPrev*>(tableau->ElementsLecture(octets + items.Offset));
  EXPECT_EQ(elements[2].NombreCours, 3u);
}

}  // namespace

}  // namespace Type_ListeCompositionCoursPrevTest
