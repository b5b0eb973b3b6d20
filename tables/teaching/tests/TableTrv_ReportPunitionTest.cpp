// Postponed punishment slots: optional references and the finders by place
// and supervisor.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_ReportPunition.h"
#include "tables/teaching/tests/VieScolaireEssai.h"

namespace TableTrv_ReportPunitionTest {

using V = std::vector<uint32_t>;

namespace {

uint32_t CreerReport(TVieScolaireEssai& AEssai, TDateTime ADate, uint32_t APlace, uint32_t ALieu = 0,
                     uint32_t APersonnel = 0, uint32_t AProfesseur = 0) {
  TypeReportPunition report;
  AEssai.Reports->InitialiserArticle(report);
  report.DateReport = ADate;
  report.PlaceReport = APlace;
  report.NumeroLieuDossier = ALieu;
  report.NumeroPersonnelSurveillant = APersonnel;
  report.NumeroProfesseurSurveillant = AProfesseur;
  return AEssai.Reports->Creer(report);
}

}  // namespace

TEST(TableTrv_ReportPunition, ReferencesEtFinders) {
  TVieScolaireEssai essai;
  const uint32_t lieu = essai.CreerLieu(u"Permanence");
  const uint32_t personnel = essai.CreerPersonnel(u"CPE");
  const uint32_t prof = essai.CreerProfesseur(u"DUPONT");
  const uint32_t a = CreerReport(essai, 45000, 3, lieu, personnel);
  const uint32_t b = CreerReport(essai, 45000, 3, lieu, 0, prof);
  const uint32_t c = CreerReport(essai, 45001, 1);
  EXPECT_NE(c, 0u);
  EXPECT_THROW(CreerReport(essai, 45002, 1, lieu + 8), EExceptionReferencementInvalide);
  EXPECT_THROW(CreerReport(essai, 45002, 1, 0, 0, prof + 8), EExceptionReferencementInvalide);
  TXiReportPunition& reports = *essai.Reports;
  EXPECT_EQ(VecteurVieScolaire(reports.NumerosReportsDeLieu(lieu)), (V{a, b}));
  EXPECT_EQ(VecteurVieScolaire(reports.NumerosReportsDePersonnel(personnel)), (V{a}));
  EXPECT_EQ(VecteurVieScolaire(reports.NumerosReportsDeProfesseur(prof)), (V{b}));
  EXPECT_EQ(VecteurVieScolaire(reports.NumerosReportsDeProfesseur(prof + 1)), V{});
  EXPECT_THROW(essai.Lieux->Supprimer(lieu), EExceptionReferencementArticleSurSuppression);
  TypeReportPunition vide;
  vide.Etat = EP_Effectuee;
  reports.InitialiserArticle(vide);
  EXPECT_EQ(vide.Etat, EP_NonDetermine);
}

}  // namespace TableTrv_ReportPunitionTest
