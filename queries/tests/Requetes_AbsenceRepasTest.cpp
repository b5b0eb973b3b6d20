// Meal absences: whether one may still be entered, and which fall in a range
// or may still change. The grid has ten one-hour places a day from 8:00,
// Monday to Friday open, afternoons from the sixth place.
#include "queries/Requetes_AbsenceRepas.h"

#include <gtest/gtest.h>

#include "queries/tests/NotationEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/settings/TypeValeursParDefautGrille.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_ControleDemiPension.h"

namespace Requetes_AbsenceRepasTest {

namespace {

TDateTime D(int AAnnee, int AMois, int AJour) { return EncodeDate(AAnnee, AMois, AJour); }
TDateTime H(int AHeures, int AMinutes = 0) { return EncodeTime(AHeures, AMinutes, 0, 0); }

class Requetes_AbsenceRepasTest : public ::testing::Test {
 protected:
  Requetes_AbsenceRepasTest() {
    TParametresGrille& grille = *e.Base->ParametresGrille();
    TypeValeursParDefautGrille valeurs;
    for (int rang = 0; rang < 5; ++rang) valeurs.JoursOuvres[size_t(rang)] = Boolean(true);
    valeurs.PremierJourSemaine = 2;
    valeurs.PlacesParSequence = 1;
    valeurs.SequencesParJour = 10;
    valeurs.DureeSequence = TypeDuree::DepuisReel(1.0 / 24);
    grille.AppliquerValeursParDefaut(valeurs);
    grille.SetPlaceDemiJourneeAbsence(5);
    e.Base->ParametresLibelle()->InitialiserLibellesHeures(H(8));
  }

  void Verrouiller(TDateTime ADate, TypeGenreRepasEleve ARepas) {
    TypeControleDemiPension controle{};
    controle.Date = ADate;
    controle.Verrouille[ARepas] = Boolean(true);
    CreerLigne(*e.Base->XiControleDemiPension(), controle);
  }

  uint32_t Absence(uint32_t AEleve, TDateTime ADate, bool AMidi, bool ASoir) {
    TypeAbsenceRepas absence{};
    absence.NumeroEleve = AEleve;
    absence.DateRepas = ADate;
    if (AMidi) absence.GenreAbsenceRepas[RepasMidi].Inclure(EAR_Prevue);
    if (ASoir) absence.GenreAbsenceRepas[RepasSoir].Inclure(EAR_Prevue);
    return CreerLigne(*e.Base->XiAbsenceRepas(), absence);
  }

  bool Possible(TypeGenreRepasEleve ARepas, TDateTime ADate, TDateTime AMaintenant) {
    return e.AbsenceRepas->SaisieAbsenceRepasPossibleA(ARepas, ADate, AMaintenant);
  }

  TNotationEssai e;
};

}  // namespace

TEST_F(Requetes_AbsenceRepasTest, SaisieJusquAuRepasDuJour) {
  const TDateTime mercredi = D(2026, 1, 14);
  struct Cas {
    TypeGenreRepasEleve Repas;
    TDateTime Maintenant;
    bool Attendu;
  };
  const Cas cas[] = {
      {RepasMidi, mercredi + H(12, 30), true},     {RepasMidi, mercredi + H(13, 30), true},
      {RepasMidi, mercredi + H(14, 30), false},    {RepasSoir, mercredi + H(14, 30), true},
      {RepasSoir, mercredi + 1 + H(8, 30), true},  {RepasSoir, mercredi + 1 + H(9, 30), false},
      {RepasMidi, mercredi - 3 + H(10), true},     {static_cast<TypeGenreRepasEleve>(2), mercredi + H(8), false},
      {RepasMidi, D(2025, 8, 20), false},
  };
  for (const Cas& c : cas) EXPECT_EQ(Possible(c.Repas, mercredi, c.Maintenant), c.Attendu) << c.Maintenant;
  // After the school year: never.
  EXPECT_FALSE(Possible(RepasMidi, D(2026, 7, 6), D(2026, 7, 1)));
}

TEST_F(Requetes_AbsenceRepasTest, RepasVerrouilleRefuseToutMemeAvantLAnnee) {
  const TDateTime jour = D(2026, 1, 14);
  Verrouiller(jour, RepasMidi);
  EXPECT_FALSE(Possible(RepasMidi, jour, jour + H(8)));
  EXPECT_TRUE(Possible(RepasSoir, jour, jour + H(8)));
  const TDateTime avant = D(2025, 8, 25);
  EXPECT_TRUE(Possible(RepasMidi, avant, D(2025, 9, 15)));
  Verrouiller(avant, RepasMidi);
  EXPECT_FALSE(Possible(RepasMidi, avant, D(2025, 9, 15)));
}

TEST_F(Requetes_AbsenceRepasTest, AbsencesEntrePlacesEtModifiables) {
  const uint32_t eleve = e.Eleve(u"Durand");
  const uint32_t a1 = Absence(eleve, D(2026, 1, 12), true, false);
  const uint32_t a2 = Absence(eleve, D(2026, 1, 14), true, true);
  const uint32_t a3 = Absence(eleve, D(2026, 1, 16), false, true);
  Absence(e.Eleve(u"Autre"), D(2026, 1, 14), true, false);

  TypeListeCardinal absences;
  const uint32_t debut = e.Places->PlaceDeDate(D(2026, 1, 13));
  const uint32_t fin = e.Places->PlaceDeDate(D(2026, 1, 16));
  e.AbsenceRepas->AbsencesRepasDEleveEntrePlaces(eleve, debut, fin, absences);
  ASSERT_EQ(absences.Count(), 2);
  EXPECT_EQ(absences.Element(0), a2);
  EXPECT_EQ(absences.Element(1), a3);
  e.AbsenceRepas->AbsencesRepasDEleveEntrePlaces(eleve, 0, fin - 1, absences);
  ASSERT_EQ(absences.Count(), 2);
  EXPECT_EQ(absences.Element(0), a1);

  e.AbsenceRepas->AbsencesRepasModifiables(eleve, RepasMidi, D(2026, 1, 13), absences);
  ASSERT_EQ(absences.Count(), 1);
  EXPECT_EQ(absences.Element(0), a2);
  e.AbsenceRepas->AbsencesRepasModifiables(eleve, RepasSoir, D(2026, 1, 13), absences);
  EXPECT_EQ(absences.Count(), 2);
  Verrouiller(D(2026, 1, 13), RepasSoir);
  e.AbsenceRepas->AbsencesRepasModifiables(eleve, RepasSoir, D(2026, 1, 13), absences);
  EXPECT_EQ(absences.Count(), 0);
}

}  // namespace Requetes_AbsenceRepasTest
