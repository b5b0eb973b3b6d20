#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "domain/VlmDispense.h"
#include "domain/VlmJoursOuvres.h"
#include "domain/tests/AbsencesEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace VlmJoursOuvresTest {

using AbsencesEssai::Place;
using AbsencesEssai::Semaines;
using TGenre = TypeGenreRessource;
using V = std::vector<std::string>;

// Tuesday 2025-11-11 is a holiday; the year ends on Friday 2026-07-03.
TEST(VlmJoursOuvres, EtatsDesJours) {
  AbsencesEssai::TEcoleAbsences e;
  EXPECT_EQ(VlmJoursOuvres::EtatDuJour(EncodeDate(2025, 11, 10)), EJO_Ouvre);
  EXPECT_EQ(VlmJoursOuvres::EtatDuJour(EncodeDate(2025, 11, 11)), EJO_Ferie);
  EXPECT_EQ(VlmJoursOuvres::EtatDuJour(EncodeDate(2025, 11, 15)), EJO_NonOuvre);
  EXPECT_EQ(VlmJoursOuvres::EtatDuJour(EncodeDate(2026, 7, 4)), EJO_HorsAnnee);
  EXPECT_TRUE(VlmJoursOuvres::EstJourDeCours(false, EncodeDate(2025, 11, 11)));
  EXPECT_FALSE(VlmJoursOuvres::EstJourDeCours(true, EncodeDate(2025, 11, 11)));
}

TEST(VlmJoursOuvres, FerieAvecAvertissementUneFois) {
  AbsencesEssai::TEcoleAbsences e;
  TJournauxDomaineInscrits journaux;
  EXPECT_EQ(VlmJoursOuvres::JourOuvreLePlusProche(true, true, 0, 0, EncodeDate(2025, 11, 11) + 0.4),
            EncodeDate(2025, 11, 10));
  EXPECT_EQ(journaux.Lignes(), (V{"Base|Avertissement|Le 11/11/2025 est un jour férié|"}));
  EXPECT_EQ(VlmJoursOuvres::JourOuvreLePlusProche(false, false, 0, 0, EncodeDate(2025, 11, 11)),
            EncodeDate(2025, 11, 12));
  EXPECT_EQ(journaux.Lignes().size(), 1u);
  EXPECT_EQ(VlmJoursOuvres::JourOuvreLePlusProche(true, true, 0, 0, EncodeDate(2025, 11, 12) + 0.5),
            EncodeDate(2025, 11, 12));
  EXPECT_EQ(VlmJoursOuvres::JourOuvreLePlusProche(true, true, 0, 0, 0), 0);
  EXPECT_EQ(journaux.Lignes().size(), 1u);
}

TEST(VlmJoursOuvres, ApresLeDernierJourRevientEnArriere) {
  AbsencesEssai::TEcoleAbsences e;
  // The walk forward from the year's last date leaves the year: the walk
  // back from it finds Friday 2026-07-03... unless the bounds end on a
  // Sunday, where it walks back to the Friday.
  EXPECT_EQ(VlmJoursOuvres::JourOuvreLePlusProche(false, false, 0, 0, EncodeDate(2026, 8, 20)), EncodeDate(2026, 7, 3));
  EXPECT_EQ(VlmJoursOuvres::JourOuvreLePlusProche(false, false, EncodeDate(2026, 7, 5), EncodeDate(2026, 6, 1),
                                                  EncodeDate(2026, 7, 5)),
            EncodeDate(2026, 7, 3));
}

struct TEcoleDispenses : AbsencesEssai::TEcoleAbsences {
  TEcoleDispenses() {
    C = B.Classe(u"6A");
    E = B.Eleve(u"Eleve");
    B.Appartenance(TGenre::Classe, C, E, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    M = Matiere(u"EPS");
    Autre = Matiere(u"Chant");
    // Friday 13h, every week.
    Vendredi = Cours(M, 45, 1, Semaines(1, 44));
    Lien(Vendredi, TGenre::Classe, C);
  }
  uint32_t C, E, M, Autre, Vendredi;
};

TEST(VlmDispense, DispenseCommencantUnDimancheCompteDepuisLeVendredi) {
  TEcoleDispenses e;
  // Sunday 2025-09-14 to Sunday 2025-09-21: from Friday 09-12 to Friday 09-19.
  const uint32_t dispense = e.Dispense(e.E, e.M, EncodeDate(2025, 9, 14), EncodeDate(2025, 9, 21));
  EXPECT_EQ(TDispense::GetNbHeuresPerduesDeDispense(dispense), 2);
  EXPECT_EQ(TDispense::GetNbHeuresPerduesDeDispense(999), 0);
}

TEST(VlmDispense, DispenseSansCoursDeSaMatiereNonListee) {
  TEcoleDispenses e;
  const uint32_t eps = e.Dispense(e.E, e.M, EncodeDate(2025, 9, 15), EncodeDate(2025, 9, 30));
  e.Dispense(e.E, e.Autre, EncodeDate(2025, 9, 15), EncodeDate(2025, 9, 30));
  const TypeListeCardinal liste = TDispense::ListeDispenseCoursDEleve(e.E, Place(EncodeDate(2025, 9, 15), 0),
                                                                      Place(EncodeDate(2025, 9, 26), 9));
  ASSERT_EQ(liste.Count(), 1);
  EXPECT_EQ(liste.Element(0), eps);
  EXPECT_EQ(TDispense::NombreDispensesDEleve(e.E), 2);
  EXPECT_EQ(TDispense::ListeDispenseDEleve(e.E, EncodeDate(2025, 10, 1), EncodeDate(2025, 10, 3)).Count(), 0);
  EXPECT_EQ(TDispense::NombreDispenseCoursDEleveSurLaPeriode(e.E, EncodeDate(2025, 9, 15), EncodeDate(2025, 9, 26)),
            1);
}

TEST(VlmDispense, EleveCourantDispenseDuCoursCourant) {
  TEcoleDispenses e;
  e.Dispense(e.E, e.M, EncodeDate(2025, 9, 15), EncodeDate(2025, 9, 19));
  e.B->XiEleve()->GestionCourant()->Acceder(e.E);
  e.B->XiCours()->GestionCourant()->Acceder(e.Vendredi);
  EXPECT_TRUE(VlmDispense::EleveCourantDispenseDuCoursCourant(3));
  EXPECT_FALSE(VlmDispense::EleveCourantDispenseDuCoursCourant(4));
  int vues = 0;
  VlmDispense::PourChaqueDispenseDeLEleveCourant([&] {
    ++vues;
    return false;
  });
  EXPECT_EQ(vues, 1);
}

}  // namespace VlmJoursOuvresTest
