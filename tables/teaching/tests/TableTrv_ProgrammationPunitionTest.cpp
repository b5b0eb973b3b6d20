// Scheduled punishment slots: the mandatory punishment, the slots of a
// punishment, the single slot, the place sent to the pages, and the finders
// by referred row.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/teaching/tests/VieScolaireEssai.h"

namespace TableTrv_ProgrammationPunitionTest {

using V = std::vector<uint32_t>;

namespace {

TypeProgrammationPunition NouvelleProgrammation(TVieScolaireEssai& AEssai, uint32_t APunition, TDateTime ADate,
                                                uint32_t APlaceExecution) {
  TypeProgrammationPunition programmation;
  AEssai.Programmations->InitialiserArticle(programmation);
  programmation.NumeroPunition = APunition;
  programmation.DateExecution = ADate;
  programmation.PlaceExecution = APlaceExecution;
  return programmation;
}

uint32_t CreerProgrammation(TVieScolaireEssai& AEssai, uint32_t APunition, TDateTime ADate, uint32_t APlaceExecution) {
  TypeProgrammationPunition programmation = NouvelleProgrammation(AEssai, APunition, ADate, APlaceExecution);
  return AEssai.Programmations->Creer(programmation);
}

}  // namespace

TEST(TableTrv_ProgrammationPunition, PunitionObligatoire) {
  TVieScolaireEssai essai;
  const uint32_t punition = essai.CreerPunition(0, essai.CreerNaturePunition(u"Retenue", GP_Retenues), 45000);
  EXPECT_THROW(CreerProgrammation(essai, 0, 45001, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(CreerProgrammation(essai, punition + 1, 45001, 1), EExceptionReferencementInvalide);
  const uint32_t programmation = CreerProgrammation(essai, punition, 45001, 1);
  EXPECT_NE(programmation, 0u);
  // The punishment goes after its slots.
  EXPECT_THROW(essai.Punitions->Supprimer(punition), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(essai.Programmations->Supprimer(programmation));
  EXPECT_TRUE(essai.Punitions->Supprimer(punition));
}

TEST(TableTrv_ProgrammationPunition, ProgrammationsDePunition) {
  TVieScolaireEssai essai;
  const uint32_t nature = essai.CreerNaturePunition(u"Retenue", GP_Retenues);
  const uint32_t plusieurs = essai.CreerPunition(0, nature, 45000);
  const uint32_t une = essai.CreerPunition(0, nature, 45000);
  const uint32_t aucune = essai.CreerPunition(0, nature, 45000);
  const uint32_t b = CreerProgrammation(essai, plusieurs, 45003, 2);
  const uint32_t a = CreerProgrammation(essai, plusieurs, 45002, 9);
  const uint32_t c = CreerProgrammation(essai, plusieurs, 45003, 1);
  const uint32_t seule = CreerProgrammation(essai, une, 45004, 0);
  TXiProgrammationPunition& programmations = *essai.Programmations;
  EXPECT_EQ(VecteurVieScolaire(programmations.NumerosProgrammationsDePunition(plusieurs)), (V{a, c, b}));
  bool plus = false;
  EXPECT_EQ(programmations.NumeroProgrammationUniqueDePunition(plusieurs, plus), 0u);
  EXPECT_TRUE(plus);
  EXPECT_EQ(programmations.NumeroProgrammationUniqueDePunition(aucune, plus), 0u);
  EXPECT_FALSE(plus);
  plus = true;
  EXPECT_EQ(programmations.NumeroProgrammationUniqueDePunition(une, plus), seule);
  EXPECT_FALSE(plus);
}

TEST(TableTrv_ProgrammationPunition, PlaceExecutionDe) {
  TVieScolaireEssai essai;
  const uint32_t punition = essai.CreerPunition(0, essai.CreerNaturePunition(u"Retenue", GP_Retenues), 45000);
  const uint32_t sansPlace = CreerProgrammation(essai, punition, 45001, 0);
  const uint32_t cinq = CreerProgrammation(essai, punition, 45001, 5);
  const uint32_t premiere = CreerProgrammation(essai, punition, 45001, 1);
  const uint32_t derniere = CreerProgrammation(essai, punition, 45001, 4294967295u);
  TXiProgrammationPunition& programmations = *essai.Programmations;
  EXPECT_EQ(programmations.PlaceExecutionDe(sansPlace), -1);
  EXPECT_EQ(programmations.PlaceExecutionDe(cinq), 4);
  EXPECT_EQ(programmations.PlaceExecutionDe(premiere), 0);
  EXPECT_EQ(programmations.PlaceExecutionDe(derniere), 4294967294);
  EXPECT_EQ(programmations.PlaceExecutionDe(derniere + 1), -1);
}

TEST(TableTrv_ProgrammationPunition, FindersParLigneReferencee) {
  TVieScolaireEssai essai;
  const uint32_t punition = essai.CreerPunition(0, essai.CreerNaturePunition(u"Retenue", GP_Retenues), 45000);
  const uint32_t lieu = essai.CreerLieu(u"Permanence");
  const uint32_t personnel = essai.CreerPersonnel(u"CPE");
  const uint32_t prof = essai.CreerProfesseur(u"DUPONT");
  TypeReportPunition report;
  essai.Reports->InitialiserArticle(report);
  report.DateReport = 45010;
  const uint32_t numeroReport = essai.Reports->Creer(report);
  TypeProgrammationPunition p = NouvelleProgrammation(essai, punition, 45001, 1);
  p.NumeroLieuDossier = lieu;
  p.NumeroPersonnelSurveillant = personnel;
  p.DureeExecution = TypeDuree::DepuisReel(1.0 / 24);
  const uint32_t a = essai.Programmations->Creer(p);
  p = NouvelleProgrammation(essai, punition, 45002, 1);
  p.NumeroProfesseurSurveillant = prof;
  p.NumeroReportPunition = numeroReport;
  p.NumeroLieuDossier = lieu;
  const uint32_t b = essai.Programmations->Creer(p);
  p = NouvelleProgrammation(essai, punition, 45003, 1);
  p.NumeroReportPunition = numeroReport + 1;
  EXPECT_THROW(essai.Programmations->Creer(p), EExceptionReferencementInvalide);
  TXiProgrammationPunition& programmations = *essai.Programmations;
  EXPECT_EQ(VecteurVieScolaire(programmations.NumerosProgrammationsDeLieu(lieu)), (V{a, b}));
  EXPECT_EQ(VecteurVieScolaire(programmations.NumerosProgrammationsDePersonnel(personnel)), (V{a}));
  EXPECT_EQ(VecteurVieScolaire(programmations.NumerosProgrammationsDeProfesseur(prof)), (V{b}));
  EXPECT_EQ(VecteurVieScolaire(programmations.NumerosProgrammationsDeReport(numeroReport)), (V{b}));
  EXPECT_EQ(VecteurVieScolaire(programmations.NumerosProgrammationsDeReport(0)), (V{a}));
  EXPECT_EQ(VecteurVieScolaire(programmations.NumerosProgrammationsDeReport(numeroReport + 1)), V{});
  EXPECT_THROW(essai.Reports->Supprimer(numeroReport), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_ProgrammationPunitionTest
