// Places, dates and weeks of a grid of ten one-hour places a day (8:00 to
// 18:00), weeks from Monday, Monday to Friday open, afternoons from the
// sixth place; the school year runs from Wednesday 3 September 2025 to
// Friday 3 July 2026, so the grid starts on Monday 1 September 2025.
#include "queries/Requetes_Places.h"

#include <gtest/gtest.h>

#include <memory>

#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/timetable/TableTrv_JourFerie.h"

namespace Requetes_PlacesTest {

namespace {

TDateTime D(int AAnnee, int AMois, int AJour) { return EncodeDate(AAnnee, AMois, AJour); }
TDateTime H(int AHeures, int AMinutes = 0, int ASecondes = 0) { return EncodeTime(AHeures, AMinutes, ASecondes, 0); }

constexpr uint32_t cPPJ = 10;

void AppliquerGrille(TParametresGrille& AGrille, const std::array<Boolean, 7>& AJoursOuvres) {
  TypeValeursParDefautGrille valeurs;
  valeurs.JoursOuvres = AJoursOuvres;
  valeurs.PremierJourSemaine = 2;
  valeurs.PlacesParSequence = 1;
  valeurs.SequencesParJour = cPPJ;
  valeurs.DureeSequence = TypeDuree::DepuisReel(1.0 / 24);
  AGrille.AppliquerValeursParDefaut(valeurs);
  AGrille.SetPlaceDemiJourneeAbsence(5);
  for (uint32_t jour = 0; jour <= 6; ++jour) {
    AGrille.SetJourLibre(TypeDemiJournee::Matin, jour, false);
    AGrille.SetJourLibre(TypeDemiJournee::ApresMidi, jour, false);
  }
}

class Requetes_PlacesTest : public ::testing::Test {
 protected:
  Requetes_PlacesTest() : Annee(&Grille), Libelle(&Grille) {
    AppliquerGrille(Grille, {true, true, true, true, true, false, false});
    Annee.Initialiser();
    Annee.SetPremiereEtDerniereDate(D(2025, 9, 3), D(2026, 7, 3), false);
    Libelle.Initialiser();
    Libelle.InitialiserLibellesHeures(H(8));
    Requetes = std::make_unique<TRequetesPlaces>(JoursFeries.get(), &Grille, &Annee, &Libelle);
  }

  void CreerFerie(TDateTime ADebut, TDateTime AFin) {
    TypeJourFerie jour;
    JoursFeries->InitialiserArticle(jour);
    jour.DateDebut = ADebut;
    jour.DateFin = AFin;
    JoursFeries->Creer(jour);
  }

  uint32_t Place(TDateTime ADate, uint32_t ATranche) const { return Requetes->PlaceDeDate(ADate) + ATranche; }

  TParametresGrille Grille;
  TParametresAnnee Annee;
  TParametresLibelle Libelle;
  std::unique_ptr<TXiJourFerie> JoursFeries{new TXiJourFerie()};
  std::unique_ptr<TRequetesPlaces> Requetes;
};

TEST_F(Requetes_PlacesTest, DatesEtPlaces) {
  EXPECT_EQ(Requetes->PlaceDeDate(D(2025, 9, 1)), 0u);
  EXPECT_EQ(Requetes->PlaceDeDate(D(2025, 9, 3) + H(15)), 20u);
  EXPECT_EQ(Requetes->PlaceDeDate(D(2025, 9, 8)), 70u);
  EXPECT_EQ(Requetes->DateDePlace(0), D(2025, 9, 1));
  EXPECT_EQ(Requetes->DateDePlace(73), D(2025, 9, 8));
  EXPECT_EQ(Requetes->DateDePlace(79), D(2025, 9, 8));
  EXPECT_EQ(Requetes->PlaceDeDateHeure(D(2025, 9, 3) + H(10, 30)), 22u);
}

TEST_F(Requetes_PlacesTest, OrigineDeLaGrilleSelonPremierJour) {
  // Weeks from Sunday: the grid starts on Sunday 31 August.
  Grille.SetPremierJourSemaine(1);
  EXPECT_EQ(Requetes->DateDePlace(0), D(2025, 8, 31));
  EXPECT_EQ(Requetes->RangJourDeDate(D(2025, 9, 6)), 6);
  EXPECT_EQ(Requetes->RangJourDeDate(D(2025, 9, 7)), 0);
}

TEST_F(Requetes_PlacesTest, TrancheDUneHeure) {
  struct Cas {
    TDateTime Heure;
    int32_t Tranche;
  };
  const Cas cas[] = {
      {H(7, 30), 0}, {H(8), 0},      {H(9, 59, 59), 1}, {H(10), 2},
      {H(17, 59), 9}, {H(18), 9},    {H(23), 9},        {H(12, 15, 30), 4},
  };
  for (const Cas& c : cas) EXPECT_EQ(Requetes->PlaceDansJourDHeure(D(2025, 9, 10) + c.Heure), c.Tranche) << c.Heure;
}

TEST_F(Requetes_PlacesTest, TrancheAvecLibellesManquants) {
  // Missing labels read as midnight: 8:00-9:00 and then nothing until a last
  // place ending at 20:00, which takes every later time of the day.
  for (uint32_t i = 1; i <= cPPJ; ++i) Libelle.SetHeureLibelleHoraire(H_Debut, i, 0);
  for (uint32_t i = 0; i + 1 < cPPJ; ++i) Libelle.SetHeureLibelleHoraire(H_Fin, i, 0);
  Libelle.SetHeureLibelleHoraire(H_Fin, 0, H(9));
  Libelle.SetHeureLibelleHoraire(H_Fin, cPPJ - 1, H(20));
  EXPECT_EQ(Requetes->PlaceDansJourDHeure(D(2025, 9, 10) + H(8, 30)), 0);
  EXPECT_EQ(Requetes->PlaceDansJourDHeure(D(2025, 9, 10) + H(12)), int32_t(cPPJ - 1));
  EXPECT_EQ(Requetes->PlaceDansJourDHeure(D(2025, 9, 10) + H(7)), 0);
}

TEST_F(Requetes_PlacesTest, DateHeureDesBornesDeTranche) {
  const TDateTime mercredi = D(2025, 9, 3);
  EXPECT_DOUBLE_EQ(Requetes->DateHeureDePlace(23, false), mercredi + 11.0 / 24);
  EXPECT_DOUBLE_EQ(Requetes->DateHeureDePlace(23, true), mercredi + 12.0 / 24);
  // The last place of the day ends with its own end label.
  EXPECT_DOUBLE_EQ(Requetes->DateHeureDePlace(29, true), mercredi + 18.0 / 24);
  EXPECT_DOUBLE_EQ(Requetes->DateHeureDePlace(29, false), mercredi + 17.0 / 24);
  // A typed label that is not a time gives midnight.
  Libelle.SetStrLibelleHoraire(H_Debut, 4, u"midi");
  EXPECT_DOUBLE_EQ(Requetes->DateHeureDePlace(24, false), mercredi);
}

TEST(Requetes_Places, HeureDeLibelle) {
  struct Cas {
    const char16_t* Libelle;
    double Minutes;
  };
  const Cas cas[] = {
      {u"8h30", 510}, {u"08h05", 485}, {u"17H45", 1065}, {u"08:00", 480}, {u"8h", 480},
      {u"", 0},       {u"midi", 0},    {u"25h00", 0},     {u"8h75", 0},   {u"8h30x", 0},
  };
  for (const Cas& c : cas)
    EXPECT_DOUBLE_EQ(TRequetesPlaces::HeureDeLibelle(c.Libelle), c.Minutes / 1440) << VersUtf8(c.Libelle);
}

TEST_F(Requetes_PlacesTest, PlacesOuvertesEtCalendaires) {
  // Open place 23: Wednesday, third place.
  EXPECT_EQ(Requetes->PlaceCalendaireDansSemaine(23), 23u);
  EXPECT_EQ(Requetes->PlaceDeSemaineSelonGrille(23), 23u);
  EXPECT_EQ(Requetes->RangJourDePlaceOuvree(23), 2);
  // Past the last open place: every closed day counted by the walk, the
  // value itself through the grid.
  EXPECT_EQ(Requetes->PlaceCalendaireDansSemaine(55), 75u);
  EXPECT_EQ(Requetes->PlaceDeSemaineSelonGrille(55), 55u);
  EXPECT_EQ(Requetes->RangJourDePlaceOuvree(55), 5);

  // Wednesday closed, Saturday open: open place 23 is Thursday's.
  AppliquerGrille(Grille, {true, true, false, true, true, true, false});
  EXPECT_EQ(Requetes->PlaceCalendaireDansSemaine(23), 33u);
  EXPECT_EQ(Requetes->PlaceDeSemaineSelonGrille(23), 33u);
  EXPECT_EQ(Requetes->RangJourDePlaceOuvree(23), 3);
  bool trouve = false;
  EXPECT_EQ(Requetes->PlaceOuvreeDansSemaine(33, trouve), 23u);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(Requetes->PlaceOuvreeDansSemaine(55, trouve), 45u);
  EXPECT_TRUE(trouve);
}

TEST_F(Requetes_PlacesTest, PlaceDUnJourFerme) {
  bool trouve = true;
  EXPECT_EQ(Requetes->PlaceOuvreeDansSemaine(55, trouve), 50u);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(Requetes->PlaceOuvreeDansSemaine(23, trouve), 23u);
  EXPECT_TRUE(trouve);
}

TEST_F(Requetes_PlacesTest, SemainesEtDecomposition) {
  int32_t semaine = 0;
  bool trouve = false;
  EXPECT_EQ(Requetes->DecomposerPlace(70 * 3 + 5, semaine, trouve), 5u);
  EXPECT_EQ(semaine, 4);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(Requetes->DecomposerPlace(70 * 3 + 65, semaine, trouve), 50u);
  EXPECT_EQ(semaine, 4);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(Requetes->SemaineEtPlaceDansSemaine(215), std::make_pair(int32_t(4), uint32_t(5)));
  EXPECT_EQ(Requetes->PlaceDeSemaine(23, 2), 93u);
  EXPECT_EQ(Requetes->DateDePlaceDeSemaine(23, 2), D(2025, 9, 10));
  EXPECT_EQ(Requetes->DateDePlaceDeSemaine(0, 1), D(2025, 9, 1));
}

TEST_F(Requetes_PlacesTest, RangsDesJours) {
  EXPECT_EQ(Requetes->RangJourDeDate(D(2025, 9, 8)), 0);
  EXPECT_EQ(Requetes->RangJourDeDate(D(2025, 9, 10) + H(14)), 2);
  EXPECT_EQ(Requetes->RangJourDeDate(D(2025, 9, 14)), 6);
  EXPECT_EQ(Requetes->RangJourDePlace(23), 2);
  EXPECT_EQ(Requetes->RangJourDePlace(69), 6);
}

TEST_F(Requetes_PlacesTest, DemiJournees) {
  EXPECT_FALSE(Requetes->EstApresMidi(24));
  EXPECT_TRUE(Requetes->EstApresMidi(25));
  EXPECT_EQ(Requetes->PremierePlaceDemiJournee(23), 20u);
  EXPECT_EQ(Requetes->DernierePlaceDemiJournee(23), 24u);
  EXPECT_EQ(Requetes->PremierePlaceDemiJournee(27), 25u);
  EXPECT_EQ(Requetes->DernierePlaceDemiJournee(27), 29u);
}

TEST_F(Requetes_PlacesTest, JoursOuvresDeLAnnee) {
  CreerFerie(D(2025, 11, 11), D(2025, 11, 11));
  struct Cas {
    TDateTime Date;
    bool AvecFeries;
    bool SansFeries;
  };
  const Cas cas[] = {
      {D(2025, 9, 2), false, false},          // before the year
      {D(2025, 9, 3), true, true},            // first date
      {D(2025, 9, 6), false, false},          // Saturday
      {D(2025, 9, 7), false, false},          // Sunday
      {D(2025, 11, 11), false, true},         // holiday
      {D(2026, 7, 3) + H(17), true, true},    // last date
      {D(2026, 7, 6), false, false},          // after the year
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Requetes->EstJourOuvre(true, c.Date), c.AvecFeries) << c.Date;
    EXPECT_EQ(Requetes->EstJourOuvre(false, c.Date), c.SansFeries) << c.Date;
    EXPECT_EQ(Requetes->EstPlaceDeJourOuvre(Place(c.Date, 3)), c.AvecFeries) << c.Date;
  }
}

TEST_F(Requetes_PlacesTest, DemiJourneesLibres) {
  // Wednesday afternoon free: kept at the open-day count of Wednesday (2).
  Grille.SetJourLibre(TypeDemiJournee::ApresMidi, 2, true);
  CreerFerie(D(2025, 11, 11), D(2025, 11, 11));
  const uint32_t mercrediMatin = Place(D(2025, 9, 10), 2);
  const uint32_t mercrediApresMidi = Place(D(2025, 9, 10), 6);
  EXPECT_FALSE(Requetes->EstDemiJourneeLibre(mercrediMatin));
  EXPECT_TRUE(Requetes->EstDemiJourneeLibre(mercrediApresMidi));
  EXPECT_TRUE(Requetes->EstPlaceOuvree(mercrediMatin));
  EXPECT_FALSE(Requetes->EstPlaceOuvree(mercrediApresMidi));
  EXPECT_FALSE(Requetes->EstPlaceLibre(mercrediMatin));
  EXPECT_TRUE(Requetes->EstPlaceLibre(mercrediApresMidi));
  // A closed day has no free half-day.
  EXPECT_FALSE(Requetes->EstDemiJourneeLibre(Place(D(2025, 9, 13), 6)));
  EXPECT_FALSE(Requetes->EstPlaceLibre(Place(D(2025, 9, 13), 6)));

  EXPECT_TRUE(Requetes->EstDemiJourneeOuvree(TypeDemiJournee::Matin, D(2025, 9, 10)));
  EXPECT_FALSE(Requetes->EstDemiJourneeOuvree(TypeDemiJournee::ApresMidi, D(2025, 9, 10)));
  EXPECT_TRUE(Requetes->EstDemiJourneeOuvree(TypeDemiJournee::ApresMidi, D(2025, 9, 9)));
  EXPECT_FALSE(Requetes->EstDemiJourneeOuvree(TypeDemiJournee::Matin, D(2025, 11, 11)));
  EXPECT_FALSE(Requetes->EstDemiJourneeOuvree(TypeDemiJournee::Matin, D(2025, 9, 13)));
  EXPECT_FALSE(Requetes->EstDemiJourneeOuvree(TypeDemiJournee::Matin, D(2025, 9, 2)));
}

TEST_F(Requetes_PlacesTest, SemainesFeriees) {
  CreerFerie(D(2025, 11, 11), D(2025, 11, 11));
  CreerFerie(D(2025, 12, 22), D(2026, 1, 2));
  // Open place 12: Tuesday. 11 November lies in week 11, the Christmas
  // Tuesdays in weeks 17 and 18.
  TypeDomaine attendu;
  attendu.Inclure(11);
  attendu.Inclure(17);
  attendu.Inclure(18);
  EXPECT_EQ(Requetes->SemainesFerieesDePlace(12, DomaineComplet).VersChaineCourte(), attendu.VersChaineCourte());
  TypeDomaine partiel;
  partiel.Inclure(10);
  partiel.Inclure(12);
  EXPECT_EQ(Requetes->SemainesFerieesDePlace(12, partiel).Image(), DomaineVide.Image());
  // Friday 2 January (open place 42) in week 18 only.
  EXPECT_EQ(Requetes->SemainesFerieesDePlace(42, DomaineComplet).VersChaineCourte(), u"[17..18]");
}

TEST_F(Requetes_PlacesTest, RecherchesDePlacesOuvrees) {
  CreerFerie(D(2025, 11, 11), D(2025, 11, 11));
  // A place of an open day is its own answer.
  EXPECT_EQ(Requetes->PlaceOuvreeSuivante(Place(D(2025, 9, 10), 4)), Place(D(2025, 9, 10), 4));
  EXPECT_EQ(Requetes->PlaceOuvreePrecedente(Place(D(2025, 9, 10), 4)), Place(D(2025, 9, 10), 4));
  // Saturday -> Monday's first place; Sunday -> Friday's last place.
  EXPECT_EQ(Requetes->PlaceOuvreeSuivante(Place(D(2025, 9, 6), 3)), Place(D(2025, 9, 8), 0));
  EXPECT_EQ(Requetes->PlaceOuvreePrecedente(Place(D(2025, 9, 7), 3)), Place(D(2025, 9, 5), cPPJ - 1));
  // Around a holiday.
  EXPECT_EQ(Requetes->PlaceOuvreeSuivante(Place(D(2025, 11, 11), 5)), Place(D(2025, 11, 12), 0));
  EXPECT_EQ(Requetes->PlaceOuvreePrecedente(Place(D(2025, 11, 11), 5)), Place(D(2025, 11, 10), cPPJ - 1));
  // Stopped at the bounds of the year.
  EXPECT_EQ(Requetes->PlaceOuvreeSuivante(Place(D(2026, 7, 4), 2)), Place(D(2026, 7, 5), 0));
  EXPECT_EQ(Requetes->PlaceOuvreePrecedente(Place(D(2025, 9, 2), 5)), Place(D(2025, 9, 1), cPPJ - 1));
  EXPECT_EQ(Requetes->PlaceOuvreePrecedente(0), 0u);
  // From far away, the year is reached.
  EXPECT_EQ(Requetes->PlaceOuvreeSuivante(Place(D(2025, 9, 1), 0) + 1), Place(D(2025, 9, 3), 0));
  EXPECT_EQ(Requetes->PlaceOuvreePrecedente(Place(D(2030, 1, 1), 4)), Place(D(2026, 7, 3), cPPJ - 1));
}

TEST(Requetes_Places, GrilleVideSansPlantage) {
  // A base whose grid and year are not set up yet answers without dividing
  // by zero and without raising.
  TParametresGrille grille;
  TParametresAnnee annee(&grille);
  TParametresLibelle libelle(&grille);
  std::unique_ptr<TXiJourFerie> feries{new TXiJourFerie()};
  TRequetesPlaces requetes(feries.get(), &grille, &annee, &libelle);
  bool trouve = true;
  int32_t semaine = 0;
  EXPECT_EQ(requetes.DateDePlace(5), 5.0);
  EXPECT_EQ(requetes.PlaceCalendaireDansSemaine(3), 10u);
  EXPECT_EQ(requetes.PlaceOuvreeDansSemaine(3, trouve), 0u);
  EXPECT_FALSE(trouve);
  requetes.DecomposerPlace(20, semaine, trouve);
  EXPECT_EQ(semaine, 3);
  EXPECT_EQ(requetes.PlaceDansJourDHeure(46000.5), 0);
  EXPECT_FALSE(requetes.EstJourOuvre(false, 46000));
  EXPECT_FALSE(requetes.EstPlaceOuvree(7));
  EXPECT_EQ(requetes.PlaceOuvreeSuivante(5), 7u);
  EXPECT_EQ(requetes.PlaceOuvreePrecedente(5), 0u);
}

}  // namespace

}  // namespace Requetes_PlacesTest
