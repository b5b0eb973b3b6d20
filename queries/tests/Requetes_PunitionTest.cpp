// Postponements, supervised punishments in a date range and course
// exclusions on closed days.
#include "queries/Requetes_Punition.h"

#include <gtest/gtest.h>

#include <vector>

#include "queries/tests/VieScolaireEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_ReportPunition.h"
#include "queries/tests/CoursVieScolaireEssai.h"
#include "tables/people/TableTrv_Professeur.h"

namespace Requetes_PunitionTest {

namespace {

using V = std::vector<uint32_t>;
const TDateTime cLundi = EncodeDate(2025, 9, 8);

class Requetes_PunitionTest : public ::testing::Test {
 protected:
  uint32_t Punition() {
    TypePunition punition{};
    punition.NumeroEleve = 1;
    punition.NumeroNaturePunition = 1;
    return CreerLigne(*Essai.Base->XiPunition(), punition);
  }
  uint32_t Report(TDateTime ADate) {
    TypeReportPunition report{};
    report.DateReport = ADate;
    return CreerLigne(*Essai.Base->XiReportPunition(), report);
  }
  uint32_t Programmation(uint32_t APunition, TDateTime ADate, uint32_t APersonnel, uint32_t AProfesseur = 0,
                         uint32_t AReport = 0) {
    TypeProgrammationPunition programmation{};
    programmation.NumeroPunition = APunition;
    programmation.DateExecution = ADate;
    programmation.NumeroPersonnelSurveillant = APersonnel;
    programmation.NumeroProfesseurSurveillant = AProfesseur;
    programmation.NumeroReportPunition = AReport;
    return CreerLigne(*Essai.Base->XiProgrammationPunition(), programmation);
  }
  V Surveillees(uint32_t ASurveillant, bool AAvecNonSurveillees, TDateTime ADebut, TDateTime AFin) {
    TCardinalDynArray punitions;
    Requetes.PunitionsSurveilleesEntreDates(ASurveillant, AAvecNonSurveillees, ADebut, AFin, punitions);
    return V(punitions.begin(), punitions.end());
  }

  TDossierVieScolaireEssai Essai;
  TRequetesPunition& Requetes = *Essai.Punition;
};

TEST_F(Requetes_PunitionTest, DateDuReport) {
  const uint32_t punition = Punition();
  const uint32_t reportee = Programmation(punition, cLundi, 2, 0, Report(cLundi + 3));
  const uint32_t simple = Programmation(punition, cLundi, 2);
  const uint32_t reportPerdu = Programmation(punition, cLundi, 2, 0, 55);
  EXPECT_EQ(Requetes.DateReportProgrammation(reportee), cLundi + 3);
  EXPECT_EQ(Requetes.DateReportProgrammation(simple), 0);
  EXPECT_EQ(Requetes.DateReportProgrammation(reportPerdu), 0);
  EXPECT_EQ(Requetes.DateReportProgrammation(99), 0);
}

TEST_F(Requetes_PunitionTest, PunitionsSurveilleesEntreDates) {
  const uint32_t a = Punition();
  const uint32_t b = Punition();
  const uint32_t c = Punition();
  // Two slots of a under staff member 2 in the range: listed twice.
  Programmation(a, cLundi + EncodeTime(17, 0, 0, 0), 2);
  Programmation(a, cLundi + 2, 2);
  // b was postponed out of the range, from a date inside it.
  Programmation(b, cLundi + 1, 2, 0, Report(cLundi + 10));
  // c was postponed into the range; it also has an unsupervised slot and a
  // slot a teacher supervises.
  Programmation(c, cLundi - 20, 2, 0, Report(cLundi + 4));
  Programmation(c, cLundi + 1, 0);
  Programmation(c, cLundi + 1, 0, 6);
  EXPECT_EQ(Surveillees(2, false, cLundi, cLundi + 4), (V{a, a, c}));
  EXPECT_EQ(Surveillees(2, true, cLundi, cLundi + 4), (V{a, a, c, c}));
  EXPECT_EQ(Surveillees(2, false, cLundi + 5, cLundi + 10), (V{b}));
  EXPECT_EQ(Surveillees(3, false, cLundi, cLundi + 10), V{});
}

TEST_F(Requetes_PunitionTest, ExclusionUnJourFermeOuPunitionInexistante) {
  uint32_t matiere = 9, professeur = 9, cours = 9;
  // Saturday's second place.
  Requetes.CoursDExclusion(1, Essai.Place(EncodeDate(2025, 9, 6), 1), matiere, professeur, cours);
  EXPECT_EQ(matiere, 0u);
  EXPECT_EQ(professeur, 0u);
  EXPECT_EQ(cours, 0u);
  matiere = professeur = cours = 9;
  Requetes.InfosExclusionPunition(77, matiere, professeur, cours);
  EXPECT_EQ(matiere, 0u);
  EXPECT_EQ(professeur, 0u);
  EXPECT_EQ(cours, 0u);
}

}  // namespace

// The course a pupil was excluded from, on the timetable fixture.

namespace {

TEST(Requetes_Punition, CoursDExclusionDUnEleve) {
  TCoursVieScolaireEssai essai;
  const uint32_t professeur = essai.Professeur(u"Dupont");
  const uint32_t cours = essai.CoursDeClasse(TSubstitutsEssai::PlaceOuverte(2, 3), 2, 11);
  essai.Lier(cours, TypeGenreRessource::Professeur, professeur);
  uint32_t matiere = 0, enseignant = 0, numeroCours = 0;
  // Wednesday of week 4, at the course's second place.
  essai.RequetesPunition->CoursDExclusion(essai.EleveEssai, TSubstitutsEssai::PlaceAbsolue(4, 2, 4), matiere,
                                          enseignant, numeroCours);
  EXPECT_EQ(numeroCours, cours);
  EXPECT_EQ(matiere, 11u);
  EXPECT_EQ(enseignant, professeur);
  // No course of the pupil at that place.
  essai.RequetesPunition->CoursDExclusion(essai.EleveEssai, TSubstitutsEssai::PlaceAbsolue(4, 2, 6), matiere,
                                          enseignant, numeroCours);
  EXPECT_EQ(numeroCours, 0u);
  EXPECT_EQ(matiere, 0u);
  EXPECT_EQ(enseignant, 0u);
}

}  // namespace

}  // namespace Requetes_PunitionTest
