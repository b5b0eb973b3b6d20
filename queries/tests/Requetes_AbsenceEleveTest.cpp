// Absences of pupils counted on the test grid: ten places a day, afternoons
// from the sixth, Monday to Friday open, the year from Monday 2025-09-01.
// The course check is off and internships are not looked at, so only the
// absences, the grid, the holidays and the exemptions take part.
#include "queries/Requetes_AbsenceEleve.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "queries/Requetes_Dispense.h"
#include "queries/tests/AbsencesVieScolaireEssai.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "queries/tests/CoursVieScolaireEssai.h"
#include "shell/OptionsProduits.h"

namespace Requetes_AbsenceEleveTest {

namespace {

TDateTime D(int AAnnee, int AMois, int AJour) { return EncodeDate(AAnnee, AMois, AJour); }

const TDateTime cLundi = D(2025, 9, 1);
const TDateTime cMardi = D(2025, 9, 2);
const TDateTime cMercredi = D(2025, 9, 3);
const TDateTime cVendredi = D(2025, 9, 5);
const TDateTime cDimanche = D(2025, 9, 7);
const TDateTime cLundiSuivant = D(2025, 9, 8);
TDateTime cJeudi() { return D(2025, 9, 4); }

class Requetes_AbsenceEleveTest : public ::testing::Test {
 protected:
  // No pupil of these tests has an exemption: the course queries the
  // fixture leaves out are not reached.
  Requetes_AbsenceEleveTest() {
    Essai.Base->ParametresAbsenceEleve()->SetDemiJourneeBruteBulletin(Boolean(false));
    Eleve = Essai.CreerEleve();
  }

  uint32_t P(TDateTime ADate, uint32_t ATranche) const { return Essai.Place(ADate, ATranche); }

  TAbsencesVieScolaireEssai Essai;
  TRequetesAbsenceEleve* Requetes = Essai.AbsenceEleve.get();
  uint32_t Eleve = 0;
};

TEST_F(Requetes_AbsenceEleveTest, SemaineEntiereDixDemiJournees) {
  const uint32_t absence = Essai.CreerAbsence(Eleve, P(cLundi, 0), P(cVendredi, 9));
  EXPECT_EQ(Requetes->NombreDemiJourneesAbsence(absence), 10);
  EXPECT_EQ(Requetes->CentiemesDemiJourneesAbsence(absence), 1000);
  EXPECT_EQ(Requetes->DemiJourneesBulletin(absence), 1000);
}

TEST_F(Requetes_AbsenceEleveTest, PremierePlaceDeLApresMidi) {
  const uint32_t absence = Essai.CreerAbsence(Eleve, P(cMardi, 5), P(cMardi, 5));
  EXPECT_EQ(Requetes->NombreDemiJourneesAbsence(absence), 1);
  // 100 / 5 afternoon places.
  EXPECT_EQ(Requetes->CentiemesDemiJourneesAbsence(absence), 20);
}

TEST_F(Requetes_AbsenceEleveTest, PartiesDeJourneesAuxDeuxBouts) {
  // Monday from the fourth place (2 morning places, the afternoon) to
  // Tuesday's seventh place (the morning, 2 afternoon places).
  const uint32_t absence = Essai.CreerAbsence(Eleve, P(cLundi, 3), P(cMardi, 6));
  EXPECT_EQ(Requetes->NombreDemiJourneesAbsence(absence), 4);
  EXPECT_EQ(Requetes->CentiemesDemiJourneesAbsence(absence), 2 * 20 + 100 + 100 + 2 * 20);
  // Bounds cut the absence: Monday only.
  EXPECT_EQ(Requetes->NombreDemiJourneesEntre(absence, 0, P(cLundi, 9)), 2);
  EXPECT_EQ(Requetes->CentiemesDemiJourneesEntre(absence, 0, P(cLundi, 9)), 140);
  // Bounds that miss the absence.
  EXPECT_EQ(Requetes->NombreDemiJourneesEntre(absence, P(cMercredi, 0), P(cVendredi, 9)), 0);
  EXPECT_EQ(Requetes->CentiemesDemiJourneesEntre(absence, P(cMercredi, 0), P(cVendredi, 9)), 0);
}

TEST_F(Requetes_AbsenceEleveTest, DemiJourneeLibreNeCompteJamais) {
  Essai.Base->ParametresGrille()->SetJourLibre(TypeDemiJournee::Matin, 0, Boolean(true));
  const uint32_t absence = Essai.CreerAbsence(Eleve, P(cLundi, 0), P(cLundi, 9));
  EXPECT_EQ(Requetes->NombreDemiJourneesAbsence(absence), 1);
  EXPECT_EQ(Requetes->CentiemesDemiJourneesAbsence(absence), 100);
  // Flags given by the caller replace the grid's.
  TypeDemiJoursLibres libres{};
  libres[size_t(TypeDemiJournee::ApresMidi)][0] = Boolean(true);
  EXPECT_EQ(Requetes->NombreDemiJourneesSelonJoursLibres(absence, libres), 1);
  EXPECT_EQ(Requetes->CentiemesDemiJourneesSelonJoursLibres(absence, libres), 100);
  libres[size_t(TypeDemiJournee::Matin)][0] = Boolean(true);
  EXPECT_EQ(Requetes->NombreDemiJourneesSelonJoursLibres(absence, libres), 0);
  EXPECT_EQ(Requetes->DemiJourneesBulletinSelonJoursLibres(absence, libres), 0);
}

TEST_F(Requetes_AbsenceEleveTest, JourFerieEtJourFermeNeComptentRien) {
  Essai.CreerJourFerie(cMercredi, cMercredi);
  const uint32_t semaine = Essai.CreerAbsence(Eleve, P(cLundi, 0), P(cVendredi, 9));
  EXPECT_EQ(Requetes->NombreDemiJourneesAbsence(semaine), 8);
  EXPECT_EQ(Requetes->CentiemesDemiJourneesAbsence(semaine), 800);
  const uint32_t samedi = Essai.CreerAbsence(Eleve, P(D(2025, 9, 6), 0), P(D(2025, 9, 6), 9));
  EXPECT_EQ(Requetes->NombreDemiJourneesAbsence(samedi), 0);
  EXPECT_EQ(Requetes->CentiemesDemiJourneesAbsence(samedi), 0);
}

TEST_F(Requetes_AbsenceEleveTest, FinUnDimancheCompteeJusquAuVendredi) {
  const uint32_t absence = Essai.CreerAbsence(Eleve, P(cMercredi, 0), P(cDimanche, 3));
  EXPECT_EQ(Requetes->NombreDemiJourneesAbsence(absence), 6);
  EXPECT_EQ(Requetes->CentiemesDemiJourneesAbsence(absence), 600);
}

TEST_F(Requetes_AbsenceEleveTest, AbsenceOuverteFinitALaPlaceCourante) {
  const uint32_t absence =
      Essai.CreerAbsence(Eleve, P(cMercredi, 0), TXiAbsenceEleve::cPlaceFinAbsenceOuverte);
  {
    // 10:30 falls in the third 55-minute place (9:50 - 10:45).
    THorlogeFixeeEssai horloge(cMercredi + EncodeTime(10, 30, 0, 0));
    EXPECT_EQ(Requetes->PlaceFinAbsence(absence), P(cMercredi, 2));
    EXPECT_EQ(Requetes->NombreDemiJourneesAbsence(absence), 1);
    EXPECT_EQ(Requetes->CentiemesDemiJourneesAbsence(absence), 60);
  }
  {
    // On Saturday the last teaching place is Friday's last.
    THorlogeFixeeEssai horloge(D(2025, 9, 6) + EncodeTime(10, 0, 0, 0));
    EXPECT_EQ(Requetes->PlaceFinAbsence(absence), P(cVendredi, 9));
    EXPECT_EQ(Requetes->NombreDemiJourneesAbsence(absence), 6);
  }
  {
    // Before the year nothing is taught: the end is 0 and nothing counts.
    THorlogeFixeeEssai horloge(D(2025, 8, 20) + EncodeTime(10, 0, 0, 0));
    EXPECT_EQ(Requetes->PlaceFinAbsence(absence), 0u);
    EXPECT_EQ(Requetes->NombreDemiJourneesAbsence(absence), 0);
    EXPECT_EQ(Requetes->CentiemesDemiJourneesAbsence(absence), 0);
  }
}

TEST_F(Requetes_AbsenceEleveTest, AbsenceInexistanteNeCompteRien) {
  EXPECT_EQ(Requetes->PlaceFinAbsence(99), 0u);
  EXPECT_EQ(Requetes->NombreDemiJourneesAbsence(99), 0);
  EXPECT_EQ(Requetes->CentiemesDemiJourneesAbsence(99), 0);
  EXPECT_EQ(Requetes->DemiJourneesBulletin(99), 0);
}

TEST_F(Requetes_AbsenceEleveTest, ValeurDuBulletin) {
  const uint32_t maladie = Essai.CreerMotif(false);
  const uint32_t dispense = Essai.CreerMotif(true);
  const uint32_t absence = Essai.CreerAbsence(Eleve, P(cMardi, 5), P(cMardi, 5), maladie);
  const uint32_t dispensee = Essai.CreerAbsence(Eleve, P(cMercredi, 0), P(cMercredi, 9), dispense);
  EXPECT_EQ(Requetes->DemiJourneesBulletin(absence), 20);
  EXPECT_EQ(Requetes->DemiJourneesBulletin(dispensee), 0);
  Essai.Base->ParametresAbsenceEleve()->SetDemiJourneeBruteBulletin(Boolean(true));
  EXPECT_EQ(Requetes->DemiJourneesBulletin(absence), 100);
  EXPECT_EQ(Requetes->DemiJourneesBulletin(dispensee), 0);
  // A reason that does not exist is a broken base.
  const uint32_t orpheline = Essai.CreerAbsence(Eleve, P(cJeudi(), 0), P(cJeudi(), 9), 77);
  EXPECT_THROW(Requetes->DemiJourneesBulletin(orpheline), EExceptionArticleInexistant);
}

TEST_F(Requetes_AbsenceEleveTest, AbsencesContigues) {
  const uint32_t motif = Essai.CreerMotif(false);
  TypeAbsenceEleve precedente{};
  precedente.NumeroEleve = Eleve;
  precedente.NumeroMotif = motif;
  precedente.PlaceDebut = P(cMercredi, 0);
  precedente.PlaceFin = P(cVendredi, 9);
  TypeAbsenceEleve suivante = precedente;
  suivante.PlaceDebut = P(cLundiSuivant, 0);
  suivante.PlaceFin = P(cLundiSuivant, 9);
  // Friday evening to Monday morning over a closed week end.
  EXPECT_TRUE(Requetes->AbsencesContigues(suivante, precedente));
  // Two reasons are never joined.
  TypeAbsenceEleve autreMotif = suivante;
  autreMotif.NumeroMotif = motif + 1;
  EXPECT_FALSE(Requetes->AbsencesContigues(autreMotif, precedente));
  // The previous one must end on the last place of its day.
  TypeAbsenceEleve finAvant = precedente;
  finAvant.PlaceFin = P(cVendredi, 8);
  EXPECT_FALSE(Requetes->AbsencesContigues(suivante, finAvant));
  // A day in between keeps them apart.
  TypeAbsenceEleve mardi = suivante;
  mardi.PlaceDebut = P(D(2025, 9, 9), 0);
  EXPECT_FALSE(Requetes->AbsencesContigues(mardi, precedente));
  // Places that follow each other.
  TypeAbsenceEleve apres = precedente;
  apres.PlaceDebut = precedente.PlaceFin + 1;
  EXPECT_TRUE(Requetes->AbsencesContigues(apres, precedente));
  // A wholly free Wednesday joins Tuesday's end to Thursday's start.
  TypeAbsenceEleve mardiSoir = precedente;
  mardiSoir.PlaceDebut = P(cMardi, 0);
  mardiSoir.PlaceFin = P(cMardi, 9);
  TypeAbsenceEleve jeudi = suivante;
  jeudi.PlaceDebut = P(cJeudi(), 0);
  EXPECT_FALSE(Requetes->AbsencesContigues(jeudi, mardiSoir));
  Essai.Base->ParametresGrille()->SetJourLibre(TypeDemiJournee::Matin, 2, Boolean(true));
  Essai.Base->ParametresGrille()->SetJourLibre(TypeDemiJournee::ApresMidi, 2, Boolean(true));
  EXPECT_TRUE(Requetes->AbsencesContigues(jeudi, mardiSoir));
}

TEST_F(Requetes_AbsenceEleveTest, AbsencesDUnJourEtDUnePeriode) {
  const uint32_t autreEleve = Essai.CreerEleve();
  const uint32_t lundi = Essai.CreerAbsence(Eleve, P(cLundi, 2), P(cLundi, 4));
  const uint32_t mardiAuJeudi = Essai.CreerAbsence(Eleve, P(cMardi, 7), P(cJeudi(), 3));
  const uint32_t autre = Essai.CreerAbsence(autreEleve, P(cMercredi, 0), P(cMercredi, 9));

  const auto liste = [](const TCardinalDynArray& A) { return std::vector<uint32_t>(A.begin(), A.end()); };
  using V = std::vector<uint32_t>;
  EXPECT_EQ(liste(Requetes->AbsencesDEleveALaDate(Eleve, cLundi)), V{lundi});
  EXPECT_EQ(liste(Requetes->AbsencesDEleveALaDate(Eleve, cMercredi + EncodeTime(12, 0, 0, 0))), V{mardiAuJeudi});
  EXPECT_TRUE(liste(Requetes->AbsencesDEleveALaDate(Eleve, cVendredi)).empty());
  EXPECT_EQ(liste(Requetes->AbsencesDEleveEntrePlaces(Eleve, P(cLundi, 4), P(cMardi, 7))), (V{lundi, mardiAuJeudi}));
  EXPECT_EQ(liste(Requetes->AbsencesDEleveEntrePlaces(Eleve, P(cLundi, 5), P(cMardi, 6))), V{});
  EXPECT_EQ(liste(Requetes->AbsencesDEleveEntreDates(Eleve, cMercredi, cVendredi)), V{mardiAuJeudi});
  EXPECT_EQ(liste(Requetes->AbsencesEntreDates(cMardi, cMercredi + EncodeTime(18, 0, 0, 0))),
            (V{mardiAuJeudi, autre}));
  EXPECT_EQ(liste(Requetes->AbsencesEntreDates(cLundi, cLundi + EncodeTime(10, 0, 0, 0))), V{lundi});
  EXPECT_EQ(liste(Requetes->AbsencesEntreDates(cLundi, cLundi + EncodeTime(9, 0, 0, 0))), V{});
}

// Afternoons from the ninth place: a morning place is worth 12.5 hundredths,
// an afternoon place 50, and a half hundredth goes to the even neighbour.
TEST_F(Requetes_AbsenceEleveTest, CentiemesArrondisAuPairLePlusProche) {
  Essai.Base->ParametresGrille()->SetPlaceDemiJourneeAbsence(8);
  struct Cas {
    uint32_t Premiere, Derniere;
    int32_t Centiemes;
  };
  const Cas cas[] = {
      {0, 0, 12},   // 12.5
      {0, 2, 38},   // 37.5
      {0, 4, 62},   // 62.5
      {0, 6, 88},   // 87.5
      {7, 8, 62},   // 12.5 + 50
      {6, 9, 125},  // 25 + 100
      {0, 9, 200},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Premiere) + "-" + std::to_string(c.Derniere));
    const uint32_t absence = Essai.CreerAbsence(Eleve, P(cMardi, c.Premiere), P(cMardi, c.Derniere));
    EXPECT_EQ(Requetes->CentiemesDemiJourneesAbsence(absence), c.Centiemes);
    EXPECT_EQ(Requetes->DemiJourneesBulletin(absence), c.Centiemes);
    Essai.Base->XiAbsenceEleve()->Supprimer(absence);
  }
  // The same rule when bounds cut the absence: Tuesday's first place only.
  const uint32_t journee = Essai.CreerAbsence(Eleve, P(cMardi, 0), P(cMardi, 9));
  EXPECT_EQ(Requetes->CentiemesDemiJourneesEntre(journee, 0, P(cMardi, 0)), 12);
  // Five morning places and one afternoon place: 62.5 + 50.
  EXPECT_EQ(Requetes->CentiemesDemiJourneesEntre(journee, P(cMardi, 3), P(cMardi, 8)), 112);
}

}  // namespace

// The counts against the pupil's own courses, exemptions and internships,
// on the timetable fixture (one-hour places from 8:00).

namespace {

class Requetes_AbsenceEleveCoursTest : public ::testing::Test {
 protected:
  uint32_t Mardi(int32_t ASemaine, uint32_t ATranche) const {
    return TSubstitutsEssai::PlaceAbsolue(ASemaine, 1, ATranche);
  }

  TCoursVieScolaireEssai Essai;
  TRequetesAbsenceEleve& Requetes = *Essai.RequetesAbsenceEleve;
};

TEST_F(Requetes_AbsenceEleveCoursTest, SeulementDesCoursLApresMidi) {
  Essai.CoursDeClasse(TSubstitutsEssai::PlaceOuverte(1, 6), 2, 8);
  const uint32_t absence = Essai.AbsenceEleve(Essai.EleveEssai, Mardi(2, 0), Mardi(2, 9));
  EXPECT_EQ(Requetes.NombreDemiJourneesAbsence(absence), 2);
  Essai.Base->ParametresAbsenceEleve()->SetPriseEnCompteCoursCalculDansDJ(Boolean(true));
  EXPECT_EQ(Requetes.NombreDemiJourneesAbsence(absence), 1);
  EXPECT_EQ(Requetes.CentiemesDemiJourneesAbsence(absence), 100);
  // A course that runs from the morning into the afternoon attends both.
  Essai.CoursDeClasse(TSubstitutsEssai::PlaceOuverte(1, 4), 2, 9);
  EXPECT_EQ(Requetes.NombreDemiJourneesAbsence(absence), 2);
}

TEST_F(Requetes_AbsenceEleveCoursTest, CoursDispensesRetiresDesCentiemes) {
  Essai.CoursDeClasse(TSubstitutsEssai::PlaceOuverte(1, 2), 2, 7);
  Essai.Dispense(Essai.EleveEssai, 7, TSubstitutsEssai::Lundi(2), TSubstitutsEssai::Lundi(2) + 4);
  const uint32_t absence = Essai.AbsenceEleve(Essai.EleveEssai, Mardi(2, 0), Mardi(2, 9));
  // 3 morning places of 5, 5 afternoon places of 5.
  EXPECT_EQ(Requetes.CentiemesDemiJourneesAbsence(absence), 160);
  EXPECT_EQ(Requetes.NombreDemiJourneesAbsence(absence), 2);
  const uint32_t autreSemaine = Essai.AbsenceEleve(Essai.EleveEssai, Mardi(3, 0), Mardi(3, 9));
  EXPECT_EQ(Requetes.CentiemesDemiJourneesAbsence(autreSemaine), 200);
}

TEST_F(Requetes_AbsenceEleveCoursTest, JoursDeStageSelonLeReglage) {
  const Boolean option = GOptionsTarvik.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences;
  GOptionsTarvik.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = Boolean(true);
  Essai.Stage(Essai.EleveEssai, TSubstitutsEssai::Lundi(2) + 1, TSubstitutsEssai::Lundi(2) + 2);
  const uint32_t absence =
      Essai.AbsenceEleve(Essai.EleveEssai, TSubstitutsEssai::PlaceAbsolue(2, 0, 0), TSubstitutsEssai::PlaceAbsolue(2, 4, 9));
  EXPECT_EQ(Requetes.NombreDemiJourneesAbsence(absence), 10);
  Essai.Base->ParametresAbsenceEleve()->SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(Boolean(false));
  EXPECT_EQ(Requetes.NombreDemiJourneesAbsence(absence), 6);
  EXPECT_EQ(Requetes.CentiemesDemiJourneesAbsence(absence), 600);
  GOptionsTarvik.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = option;
}

}  // namespace

}  // namespace Requetes_AbsenceEleveTest
