// Latenesses found by day, place range and date range on the test grid (ten
// places a day, the year from Monday 2025-09-01 to Friday 2026-07-03).
#include "queries/Requetes_Retard.h"

#include <gtest/gtest.h>

#include <vector>

#include "queries/tests/VieScolaireEssai.h"

namespace Requetes_RetardTest {

namespace {

using V = std::vector<uint32_t>;
V RetardListe(const TCardinalDynArray& A) { return V(A.begin(), A.end()); }

class Requetes_RetardTest : public ::testing::Test {
 protected:
  Requetes_RetardTest()
      : Requetes(Essai.Base->XiRetard(), Essai.Base->ParametresGrille(), Essai.Base->ParametresAnnee(),
                 Essai.Places.get()) {
    Eleve = Essai.CreerEleve();
    Autre = Essai.CreerEleve();
  }

  TVieScolaireEssai Essai;
  TRequetesRetard Requetes;
  uint32_t Eleve = 0;
  uint32_t Autre = 0;
};

TEST_F(Requetes_RetardTest, RetardsDUnJour) {
  const TDateTime mercredi = EncodeDate(2025, 9, 3);
  const uint32_t apresMidi = Essai.CreerRetard(Eleve, Essai.Place(mercredi, 6));
  const uint32_t matin = Essai.CreerRetard(Eleve, Essai.Place(mercredi, 0));
  Essai.CreerRetard(Eleve, Essai.Place(mercredi + 1, 0));
  Essai.CreerRetard(Autre, Essai.Place(mercredi, 1));
  // By increasing place.
  EXPECT_EQ(RetardListe(Requetes.RetardsDEleveALaDate(Eleve, mercredi)), (V{matin, apresMidi}));
  EXPECT_EQ(RetardListe(Requetes.RetardsDEleveALaDate(Eleve, mercredi + EncodeTime(15, 0, 0, 0))),
            (V{matin, apresMidi}));
}

TEST_F(Requetes_RetardTest, DernierJourDeLAnneeNonCherche) {
  const TDateTime dernier = EncodeDate(2026, 7, 3);
  const TDateTime veille = EncodeDate(2026, 7, 2);
  Essai.CreerRetard(Eleve, Essai.Place(dernier, 2));
  const uint32_t jeudi = Essai.CreerRetard(Eleve, Essai.Place(veille, 2));
  EXPECT_TRUE(RetardListe(Requetes.RetardsDEleveALaDate(Eleve, dernier)).empty());
  EXPECT_EQ(RetardListe(Requetes.RetardsDEleveALaDate(Eleve, veille)), V{jeudi});
  EXPECT_TRUE(RetardListe(Requetes.RetardsDEleveALaDate(Eleve, EncodeDate(2025, 8, 29))).empty());
}

TEST_F(Requetes_RetardTest, RetardsEntrePlacesEtEntreDates) {
  const TDateTime lundi = EncodeDate(2025, 9, 1);
  const uint32_t a = Essai.CreerRetard(Eleve, Essai.Place(lundi, 3));
  const uint32_t b = Essai.CreerRetard(Eleve, Essai.Place(lundi + 2, 9));
  const uint32_t c = Essai.CreerRetard(Autre, Essai.Place(lundi + 1, 0));
  const uint32_t d = Essai.CreerRetard(Eleve, Essai.Place(lundi + 7, 0));
  // Both ends included.
  EXPECT_EQ(RetardListe(Requetes.RetardsDEleveEntrePlaces(Eleve, Essai.Place(lundi, 3), Essai.Place(lundi + 2, 9))),
            (V{a, b}));
  EXPECT_EQ(RetardListe(Requetes.RetardsDEleveEntrePlaces(Eleve, Essai.Place(lundi, 4), Essai.Place(lundi + 2, 8))),
            V{});
  // The end date's last place is in.
  EXPECT_EQ(RetardListe(Requetes.RetardsDEleveEntreDates(Eleve, lundi, lundi + 2)), (V{a, b}));
  EXPECT_EQ(RetardListe(Requetes.RetardsDEleveEntreDates(Eleve, lundi + 1, lundi + 7)), (V{b, d}));
  // Every pupil's, by article number.
  EXPECT_EQ(RetardListe(Requetes.RetardsEntreDates(lundi, lundi + 2)), (V{a, b, c}));
}

}  // namespace

}  // namespace Requetes_RetardTest
