// The postponements of punishments' slots over the discipline fixture, the
// slots' service a recording double that writes the slot's postponement as the
// real one would: the creations, the guarded modifiers and their array
// form, and a deletion that detaches each slot pointing to the postponement
// before the row goes, all undone when a detachment fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/interfaces/ServiceTrv_ReportPunition.h"
#include "services/interfaces/TypesServices.h"
#include "services/school-life/ImplServiceTrv_ReportPunition.h"
#include "services/tests/DisciplineEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_ReportPunition.h"

namespace ServicesReportsPunitionTest {

using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

class ReportsPunition : public TDisciplineEssai {
 protected:
  void SetUp() override {
    TDisciplineEssai::SetUp();
    CreerService<TServiceReportPunition>(B.Liste(), &Base(), B.NetBase());
    ServiceTrv_ReportPunition::ServiceReportPunition(B.Liste(), S);
    D.Simuler(DescriptionServiceProgrammationPunition, [this](int32_t ASlot, void* const* A) {
      if (DoublesServicesEssai::Methode(DescriptionServiceProgrammationPunition, ASlot, u"ModifierReportPunition"))
        Changer(Programmations(), ArgumentService<uint32_t>(A, 0),
                [&](TypeProgrammationPunition& P) { P.NumeroReportPunition = ArgumentService<uint32_t>(A, 1); });
    });
    Punition = LigneBrute(*Base().XiPunition(), TypePunition{});
  }
  void TearDown() override {
    S.reset();
    TDisciplineEssai::TearDown();
  }

  TXiReportPunition& Reports() const { return *Base().XiReportPunition(); }
  TXiProgrammationPunition& Programmations() const { return *Base().XiProgrammationPunition(); }
  uint32_t Report(TDateTime ADate) {
    TypeReportPunition report{};
    report.DateReport = ADate;
    return LigneBrute(Reports(), report);
  }
  // A slot of the fixture's punishment on that day, postponed or not.
  uint32_t Programmation(TDateTime ADate, uint32_t AReport) {
    TypeProgrammationPunition programmation{};
    programmation.NumeroPunition = Punition;
    programmation.DateExecution = ADate;
    programmation.NumeroReportPunition = AReport;
    return LigneBrute(Programmations(), programmation);
  }
  std::string Detacher(uint32_t AProgrammation) const {
    return "IServiceProgrammationPunition.ModifierReportPunition(" + std::to_string(AProgrammation) + ",0)";
  }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Reports(), &Programmations()}); }

  IPtr<IServiceReportPunition> S;
  uint32_t Punition = 0;  // the slots' punishment
};

TEST_F(ReportsPunition, LesCreationsPartentDuModeleOuDesValeursParDefaut) {
  uint32_t cree = 0;
  S->Creer(46100, cree);
  const TypeReportPunition lu = Lire(Reports(), cree);
  TypeReportPunition attendu;
  Reports().InitialiserArticle(attendu);
  attendu.Ident = lu.Ident;
  attendu.DateReport = 46100;
  EXPECT_EQ(TDoublesServices::Valeur(&lu, &TypeInfo_TypeReportPunition),
            TDoublesServices::Valeur(&attendu, &TypeInfo_TypeReportPunition));

  TypeReportPunition modele{};
  modele.DateReport = 46101;
  modele.PlaceReport = 23;
  modele.Etat = EP_Effectuee;
  uint32_t surModele = 0;
  S->CreerSurModele(modele, surModele);
  EXPECT_NE(modele.Ident, 0u);
  EXPECT_EQ(Lire(Reports(), surModele).PlaceReport, 23u);
  EXPECT_EQ(Lire(Reports(), surModele).Etat, EP_Effectuee);

  // A place that does not exist is refused by the table, nothing created.
  modele.NumeroLieuDossier = 999;
  const std::string avant = Etat();
  EXPECT_THROW(S->CreerSurModele(modele, surModele), Exception);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ReportsPunition, LesModificateursEcriventLeurChampApresLeControle) {
  const uint32_t r = Report(46100);
  S->ModifierDateReport(r, 46102);
  S->ModifierPlace(r, 17);
  S->ModifierLieu(r, Lieu);
  S->ModifierSurveillants(r, Personnel, Prof2);
  S->ModifierEtat(r, EP_NonEffectuee);
  const TypeReportPunition report = Lire(Reports(), r);
  EXPECT_EQ(report.DateReport, 46102);
  EXPECT_EQ(report.PlaceReport, 17u);
  EXPECT_EQ(report.NumeroLieuDossier, Lieu);
  EXPECT_EQ(report.NumeroPersonnelSurveillant, Personnel);
  EXPECT_EQ(report.NumeroProfesseurSurveillant, Prof2);
  EXPECT_EQ(report.Etat, EP_NonEffectuee);

  EXPECT_THROW(S->ModifierPlace(0, 3), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierEtat(r + 50, EP_Effectuee), EExceptionArticleInexistant);
  // A supervisor that does not exist leaves both as they were.
  EXPECT_THROW(S->ModifierSurveillants(r, 0, Prof2 + 50), Exception);
  EXPECT_EQ(Lire(Reports(), r).NumeroPersonnelSurveillant, Personnel);
}

TEST_F(ReportsPunition, LesSurveillantsDUnTableauSontComptesUnParUn) {
  const uint32_t a = Report(46100);
  const uint32_t b = Report(46101);
  const IPtr<IResultat> resultat = S->ModifierSurveillantsTableau({a, b + 40, b}, Personnel, 0, OOT_ContinuerSiErreur);
  const auto partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{b + 40}));
  EXPECT_EQ(Lire(Reports(), a).NumeroPersonnelSurveillant, Personnel);
  EXPECT_EQ(Lire(Reports(), b).NumeroPersonnelSurveillant, Personnel);
  EXPECT_FALSE(S->ModifierSurveillantsTableau({a}, 0, 0, OOT_ContinuerSiErreur));
}

TEST_F(ReportsPunition, UnReportSupprimeLaisseSesProgrammationsSansReport) {
  const uint32_t r = Report(46100);
  const uint32_t autre = Report(46105);
  const uint32_t p1 = Programmation(46090, r);
  const uint32_t p2 = Programmation(46091, r);
  const uint32_t p3 = Programmation(46092, autre);
  S->Supprimer(r);
  EXPECT_FALSE(Reports().ArticleExiste(r));
  EXPECT_EQ(D.Journal(), (std::vector<std::string>{Detacher(p1), Detacher(p2)}));
  // The slots stay, with their own dates.
  EXPECT_EQ(Lire(Programmations(), p1).NumeroReportPunition, 0u);
  EXPECT_EQ(Lire(Programmations(), p1).DateExecution, 46090);
  EXPECT_EQ(Lire(Programmations(), p2).NumeroReportPunition, 0u);
  EXPECT_EQ(Lire(Programmations(), p3).NumeroReportPunition, autre);
}

TEST_F(ReportsPunition, UnDetachementRefuseAnnuleLaSuppression) {
  const uint32_t r = Report(46100);
  Programmation(46090, r);
  Programmation(46091, r);
  const std::string avant = Etat();
  D.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_THROW(S->Supprimer(r), Exception);
  EXPECT_EQ(D.NombreAppels(), 2);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ReportsPunition, LaSuppressionRefuseUnNumeroSansReport) {
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  const uint32_t a = Report(46100);
  const uint32_t b = Report(46101);
  Programmation(46090, b);
  EXPECT_THROW(S->SupprimerTableau({a, a + 30, b}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(Reports().ArticleExiste(a));
  EXPECT_TRUE(Reports().ArticleExiste(b));
  EXPECT_TRUE(D.Journal().empty());
}

}  // namespace ServicesReportsPunitionTest
