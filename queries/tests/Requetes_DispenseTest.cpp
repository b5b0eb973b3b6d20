// Exemptions from a subject against the courses of a pupil: on a date, in a
// week, and the exempted places of a window. Sport is on Tuesdays from the
// fifth place (a morning place) to the sixth (an afternoon place); maths on
// Tuesdays at the seventh place.
#include "queries/Requetes_Dispense.h"

#include <gtest/gtest.h>

#include "queries/tests/CoursVieScolaireEssai.h"

namespace Requetes_DispenseTest {

namespace {

constexpr uint32_t cSport = 7;
constexpr uint32_t cMaths = 8;

class Requetes_DispenseTest : public ::testing::Test {
 protected:
  Requetes_DispenseTest() {
    Sport = Essai.CoursDeClasse(TSubstitutsEssai::PlaceOuverte(1, 4), 2, cSport);
    Maths = Essai.CoursDeClasse(TSubstitutsEssai::PlaceOuverte(1, 6), 1, cMaths);
    Eleve = Essai.EleveEssai;
  }

  TCoursVieScolaireEssai Essai;
  TRequetesDispense& Requetes = *Essai.RequetesDispense;
  uint32_t Sport = 0, Maths = 0, Eleve = 0;
};

TEST_F(Requetes_DispenseTest, DispenseALaDateEtDansLaSemaine) {
  // Weeks 2 and 3.
  const uint32_t dispense = Essai.Dispense(Eleve, cSport, TSubstitutsEssai::Lundi(2), TSubstitutsEssai::Lundi(3) + 4);
  const uint32_t autre = Essai.Eleve(u"Petit");
  Essai.Inscrire(autre, TypeGenreRessource::Classe, Essai.ClasseEssai, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
  EXPECT_TRUE(Requetes.EstDispenseDuCoursALaDate(Eleve, Sport, TSubstitutsEssai::Lundi(2) + 1));
  EXPECT_TRUE(Requetes.EstDispenseDuCoursALaDate(Eleve, Sport, TSubstitutsEssai::Lundi(3) + 1));
  EXPECT_FALSE(Requetes.EstDispenseDuCoursALaDate(Eleve, Sport, TSubstitutsEssai::Lundi(1) + 1));
  EXPECT_FALSE(Requetes.EstDispenseDuCoursALaDate(Eleve, Maths, TSubstitutsEssai::Lundi(2) + 1));
  EXPECT_FALSE(Requetes.EstDispenseDuCoursALaDate(autre, Sport, TSubstitutsEssai::Lundi(2) + 1));
  EXPECT_FALSE(Requetes.EstDispenseDuCoursALaDate(Eleve, 99, TSubstitutsEssai::Lundi(2) + 1));

  EXPECT_EQ(Requetes.DispenseDuCoursDansSemaine(Eleve, Sport, 2), dispense);
  EXPECT_TRUE(Requetes.EstDispenseDuCoursDansSemaine(Eleve, Sport, 3));
  EXPECT_EQ(Requetes.DispenseDuCoursDansSemaine(Eleve, Sport, 1), 0u);
  EXPECT_EQ(Requetes.DispenseDuCoursDansSemaine(Eleve, Sport, 4), 0u);
  EXPECT_EQ(Requetes.DispenseDuCoursDansSemaine(Eleve, Sport, 0), 0u);
  EXPECT_FALSE(Requetes.EstDispenseDuCoursDansSemaine(Eleve, Maths, 2));
}

TEST_F(Requetes_DispenseTest, PlacesDispenseesDUneFenetre) {
  const uint32_t dispense = Essai.Dispense(Eleve, cSport, TSubstitutsEssai::Lundi(2), TSubstitutsEssai::Lundi(3) + 4);
  TypeDecompteDispense decompte;
  // The window is narrowed to the exemption's days: weeks 2 and 3, two
  // places a week of which one in the morning.
  Requetes.PlacesDispensees(dispense, decompte, TSubstitutsEssai::Lundi(1), TSubstitutsEssai::Lundi(6));
  EXPECT_EQ(decompte.DateDebut, TSubstitutsEssai::Lundi(2));
  EXPECT_EQ(decompte.DateFin, TSubstitutsEssai::Lundi(3) + 5 + EncodeTime(8, 0, 0, 0));
  EXPECT_EQ(decompte.NbPlaces, 4);
  EXPECT_EQ(decompte.NbPlacesMatin, 2);
  // From Tuesday 13:00 of week 2: only the afternoon place that week.
  Requetes.PlacesDispensees(dispense, decompte, TSubstitutsEssai::Lundi(2) + 1 + EncodeTime(13, 0, 0, 0),
                            TSubstitutsEssai::Lundi(6));
  EXPECT_EQ(decompte.NbPlaces, 3);
  EXPECT_EQ(decompte.NbPlacesMatin, 1);
  // A lesson cancelled in week 3 is not exempted.
  Essai.Annulation(Sport, cacManuelle, 0, TSubstitutsEssai::Semaine(3));
  Requetes.PlacesDispensees(dispense, decompte, TSubstitutsEssai::Lundi(1), TSubstitutsEssai::Lundi(6));
  EXPECT_EQ(decompte.NbPlaces, 2);
  EXPECT_EQ(decompte.NbPlacesMatin, 1);
  // All the pupil's exemptions summed.
  Essai.Dispense(Eleve, cMaths, TSubstitutsEssai::Lundi(2), TSubstitutsEssai::Lundi(2) + 4);
  Requetes.PlacesDispenseesDEleve(Eleve, decompte, TSubstitutsEssai::Lundi(1), TSubstitutsEssai::Lundi(6));
  EXPECT_EQ(decompte.DateDebut, TSubstitutsEssai::Lundi(1));
  EXPECT_EQ(decompte.DateFin, TSubstitutsEssai::Lundi(6));
  EXPECT_EQ(decompte.NbPlaces, 3);
  EXPECT_EQ(decompte.NbPlacesMatin, 1);
  // An exemption that does not exist counts nothing.
  Requetes.PlacesDispensees(99, decompte, TSubstitutsEssai::Lundi(1), TSubstitutsEssai::Lundi(6));
  EXPECT_EQ(decompte.NbPlaces, 0);
}

// Both dates of an exemption are days it covers: one that ends on the
// Tuesday of a sport lesson exempts from that lesson, and one of a single
// Tuesday exempts from that day's lesson.
TEST_F(Requetes_DispenseTest, LesDeuxDatesDeLaDispenseSontComprises) {
  struct Cas {
    const char* Nom;
    TDateTime Debut, Fin;
    int32_t PremiereSemaine, DerniereSemaine;
  };
  const Cas cas[] = {
      {"jusqu'au mardi", TSubstitutsEssai::Lundi(2), TSubstitutsEssai::Lundi(3) + 1, 2, 3},
      {"depuis le mardi", TSubstitutsEssai::Lundi(2) + 1, TSubstitutsEssai::Lundi(3) + 4, 2, 3},
      {"un seul mardi", TSubstitutsEssai::Lundi(3) + 1, TSubstitutsEssai::Lundi(3) + 1, 3, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TCoursVieScolaireEssai essai;
    const uint32_t sport = essai.CoursDeClasse(TSubstitutsEssai::PlaceOuverte(1, 4), 2, cSport);
    const uint32_t eleve = essai.EleveEssai;
    TRequetesDispense& requetes = *essai.RequetesDispense;
    const uint32_t dispense = essai.Dispense(eleve, cSport, c.Debut, c.Fin);
    for (int32_t semaine = 1; semaine <= 4; ++semaine) {
      SCOPED_TRACE(semaine);
      const bool dispensee = semaine >= c.PremiereSemaine && semaine <= c.DerniereSemaine;
      const TDateTime mardi = TSubstitutsEssai::Lundi(semaine) + 1;
      EXPECT_EQ(requetes.EstDispenseDuCoursALaDate(eleve, sport, mardi), dispensee);
      EXPECT_EQ(requetes.DispenseDuCoursDansSemaine(eleve, sport, semaine), dispensee ? dispense : 0u);
    }
    // The day after the last one is no longer covered.
    EXPECT_FALSE(requetes.EstDispenseDuCoursALaDate(eleve, sport, c.Fin + 1));
    // Two places a week, one of them in the morning; the window ends with
    // the first place of the day after the last date.
    TypeDecompteDispense decompte;
    requetes.PlacesDispensees(dispense, decompte, TSubstitutsEssai::Lundi(1), TSubstitutsEssai::Lundi(6));
    const int32_t semaines = c.DerniereSemaine - c.PremiereSemaine + 1;
    EXPECT_EQ(decompte.NbPlaces, 2 * semaines);
    EXPECT_EQ(decompte.NbPlacesMatin, semaines);
    EXPECT_EQ(decompte.DateFin, c.Fin + 1 + EncodeTime(8, 0, 0, 0));
    // A window that ends on the last date itself still holds that day.
    requetes.PlacesDispenseesDEleve(eleve, decompte, c.Fin, c.Fin);
    EXPECT_EQ(decompte.NbPlaces, c.Fin == TSubstitutsEssai::Lundi(3) + 1 ? 2 : 0);
  }
}

}  // namespace

}  // namespace Requetes_DispenseTest
