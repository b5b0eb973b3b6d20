// The scheduled executions of punishments on the discipline fixture, the
// postponements' service a recording double that does what that service
// promises (it detaches every execution of the postponement through the
// executions' own service, then deletes the row). The creations, the
// one-field changes and what each refuses before any change, the date of
// realisation and the state it sets, a detention's place and minutes, the
// supervisors and their array form, the deletion that takes the
// execution's postponement along unless another execution still has it,
// and its rollback, and the array deletion.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/Duree.h"
#include "foundation/ExceptionResultat.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Places.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/interfaces/ServiceTrv_ReportPunition.h"
#include "services/interfaces/TypesServices.h"
#include "services/school-life/ImplServiceTrv_ProgrammationPunition.h"
#include "services/tests/DisciplineEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_ReportPunition.h"

namespace ServicesProgrammationsPunitionTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
// Days of January 2026; today is Wednesday the 14th.
TDateTime Jour(int AJour) { return EncodeDate(2026, 1, AJour); }

// A row as the doubles' journal prints a record, to compare two rows.
std::string Texte(const TypeProgrammationPunition& AProgrammation) {
  return TDoublesServices::Valeur(&AProgrammation, &TypeInfo_TypeProgrammationPunition);
}

class ProgrammationsPunition : public TDisciplineEssai {
 protected:
  void SetUp() override {
    TDisciplineEssai::SetUp();
    CreerService<TServiceProgrammationPunition>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceProgrammationPunition>(B.Liste());
    D.Simuler(DescriptionServiceReportPunition, [this](int32_t ASlot, void* const* A) {
      if (DoublesServicesEssai::Methode(DescriptionServiceReportPunition, ASlot, u"Supprimer"))
        SupprimerReport(ArgumentService<uint32_t>(A, 0));
    });
    // A detention of Eleve's, made in the table: its executions are what
    // the tests make.
    TypePunition punition{};
    punition.NumeroEleve = Eleve;
    punition.NumeroNaturePunition = NatureRetenue;
    punition.DateDemande = Aujourdhui();
    punition.DureePunition = 90;
    Punition = LigneBrute(*Base().XiPunition(), punition);
  }
  void TearDown() override {
    S.reset();
    TDisciplineEssai::TearDown();
  }

  TXiProgrammationPunition& Xi() const { return *Base().XiProgrammationPunition(); }
  TXiReportPunition& Reports() const { return *Base().XiReportPunition(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi(), &Reports()}); }

  // An execution of the punishment through the service.
  uint32_t Programmation() {
    uint32_t numero = 0;
    S->Creer(Punition, numero);
    return numero;
  }
  // A postponement that the executions then point to.
  uint32_t Report(std::initializer_list<uint32_t> AProgrammations) {
    TypeReportPunition report{};
    report.DateReport = Aujourdhui() + 6;
    const uint32_t numero = LigneBrute(Reports(), report);
    for (const uint32_t programmation : AProgrammations) S->ModifierReportPunition(programmation, numero);
    return numero;
  }
  // What the postponements' service does to the rows; a test that wants it
  // to fail once it has changed them sets FEchecApresReport.
  void SupprimerReport(uint32_t AReport) {
    for (const uint32_t programmation : Xi().NumerosProgrammationsDeReport(AReport))
      S->ModifierReportPunition(programmation, 0);
    ASSERT_TRUE(Reports().Supprimer(AReport));
    if (FEchecApresReport) throw Exception(u"report refusé");
  }

  IPtr<IServiceProgrammationPunition> S;
  uint32_t Punition = 0;
  bool FEchecApresReport = false;
};

TEST_F(ProgrammationsPunition, Creations) {
  // Creer: the table's defaults (no place, no supervisor, no postponement)
  // for the punishment.
  const uint32_t p = Programmation();
  ASSERT_NE(p, 0u);
  TypeProgrammationPunition attendu;
  Xi().InitialiserArticle(attendu);
  attendu.NumeroPunition = Punition;
  attendu.Ident = Lire(Xi(), p).Ident;
  EXPECT_EQ(Texte(Lire(Xi(), p)), Texte(attendu));
  EXPECT_EQ(Lire(Xi(), p).NumeroLieuDossier, 0u);
  EXPECT_EQ(Lire(Xi(), p).NumeroPersonnelSurveillant, 0u);
  EXPECT_EQ(Lire(Xi(), p).NumeroProfesseurSurveillant, 0u);

  // CreerSurModele: the row as given, its ident handed back in the record.
  TypeProgrammationPunition modele{};
  modele.NumeroPunition = Punition;
  modele.DateExecution = Jour(14);
  modele.PlaceExecution = 4;
  modele.DureeExecution = TypeDuree::DepuisUnites(60, 1440);
  modele.NumeroLieuDossier = Lieu;
  modele.NumeroProfesseurSurveillant = Prof1;
  modele.Etat = EP_NonEffectuee;
  modele.Commentaire = u"salle 4";
  uint32_t q = 0;
  S->CreerSurModele(modele, q);
  ASSERT_NE(q, 0u);
  EXPECT_NE(modele.Ident, 0u);
  EXPECT_EQ(Texte(Lire(Xi(), q)), Texte(modele));

  // Refusals: no punishment, or a record whose references are broken.
  const std::string avant = Etat();
  uint32_t cree = 0;
  EXPECT_THROW(S->Creer(0, cree), EExceptionArticleInexistant);
  EXPECT_THROW(S->Creer(Punition + 40, cree), EExceptionArticleInexistant);
  TypeProgrammationPunition sansPunition = modele;
  sansPunition.NumeroPunition = 0;
  EXPECT_THROW(S->CreerSurModele(sansPunition, cree), EExceptionReferencementInvalide);
  TypeProgrammationPunition lieuAbsent = modele;
  lieuAbsent.NumeroLieuDossier = Lieu + 40;
  EXPECT_THROW(S->CreerSurModele(lieuAbsent, cree), EExceptionReferencementInvalide);
  EXPECT_EQ(Etat(), avant);
}

// Each one-field change: the field written, nothing else; a missing row or
// number 0 refused before anything changes.
TEST_F(ProgrammationsPunition, ChangementsDUnChamp) {
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t)> Changer;
    std::function<void(TypeProgrammationPunition&)> Attendu;
  };
  IServiceProgrammationPunition& s = *S;
  const TypeDuree heure = TypeDuree::DepuisUnites(60, 1440);
  uint32_t report = 0;
  const TCas cas[] = {
      {"DateExecution", [&](uint32_t P) { s.ModifierDateExecution(P, Jour(16)); },
       [&](TypeProgrammationPunition& P) { P.DateExecution = Jour(16); }},
      {"PlaceExecution", [&](uint32_t P) { s.ModifierPlaceExecution(P, 7); },
       [&](TypeProgrammationPunition& P) { P.PlaceExecution = 7; }},
      {"DureeExecution", [&](uint32_t P) { s.ModifierDureeExecution(P, heure); },
       [&](TypeProgrammationPunition& P) { P.DureeExecution = heure; }},
      {"Lieu", [&](uint32_t P) { s.ModifierLieu(P, Lieu); },
       [&](TypeProgrammationPunition& P) { P.NumeroLieuDossier = Lieu; }},
      {"Lieu 0", [&](uint32_t P) { s.ModifierLieu(P, 0); },
       [&](TypeProgrammationPunition& P) { P.NumeroLieuDossier = 0; }},
      {"Surveillants", [&](uint32_t P) { s.ModifierSurveillants(P, Personnel, Prof1); },
       [&](TypeProgrammationPunition& P) {
         P.NumeroPersonnelSurveillant = Personnel;
         P.NumeroProfesseurSurveillant = Prof1;
       }},
      {"Etat", [&](uint32_t P) { s.ModifierEtat(P, EP_NonEffectuee); },
       [&](TypeProgrammationPunition& P) { P.Etat = EP_NonEffectuee; }},
      {"Commentaire", [&](uint32_t P) { s.ModifierCommentaire(P, u"Apporter ses affaires"); },
       [&](TypeProgrammationPunition& P) { P.Commentaire = u"Apporter ses affaires"; }},
      {"ReportPunition", [&](uint32_t P) { s.ModifierReportPunition(P, report); },
       [&](TypeProgrammationPunition& P) { P.NumeroReportPunition = report; }},
  };
  for (const TCas& c : cas) {
    const uint32_t p = Programmation();
    // Every field set beforehand, so that a change that touched another
    // would show.
    TypeProgrammationPunition depart = Lire(Xi(), p);
    depart.DateExecution = Jour(14);
    depart.PlaceExecution = 3;
    depart.DureeExecution = TypeDuree::DepuisUnites(30, 1440);
    depart.NumeroLieuDossier = Lieu;
    depart.NumeroPersonnelSurveillant = Personnel;
    depart.DateRealisation = Jour(15);
    depart.Etat = EP_Effectuee;
    depart.Commentaire = u"rien";
    ASSERT_TRUE(Xi().Modifier(p, depart));
    report = Report({});
    TypeProgrammationPunition attendu = depart;
    c.Attendu(attendu);
    c.Changer(p);
    EXPECT_EQ(Texte(Lire(Xi(), p)), Texte(attendu)) << c.Nom;
    const std::string avant = Etat();
    EXPECT_THROW(c.Changer(p + 40), EExceptionArticleInexistant) << c.Nom;
    EXPECT_THROW(c.Changer(0), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
  EXPECT_TRUE(D.Journal().empty());
}

// The references the changes name: the place is checked by the service,
// the supervisors and the postponement by the table; each refusal leaves
// the row as it was.
TEST_F(ProgrammationsPunition, ReferencesRefusees) {
  const uint32_t p = Programmation();
  S->ModifierLieu(p, Lieu);
  S->ModifierSurveillants(p, Personnel, Prof1);
  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierLieu(p, Lieu + 40), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierSurveillants(p, Personnel + 40, Prof1), EExceptionReferencementInvalide);
  EXPECT_THROW(S->ModifierSurveillants(p, 0, Prof1 + 40), EExceptionReferencementInvalide);
  EXPECT_THROW(S->ModifierReportPunition(p, 40), EExceptionReferencementInvalide);
  EXPECT_EQ(Etat(), avant);
}

// A date of realisation above 0 marks the execution as carried out, be it
// before, on or after today; 0 clears the date and keeps the state.
TEST_F(ProgrammationsPunition, DateDeRealisation) {
  struct TCas {
    const char* Nom;
    TypeEtatPunition Avant;
    TDateTime Realisation;
    TypeEtatPunition Apres;
  };
  const TCas cas[] = {
      {"0, non effectuée", EP_NonEffectuee, 0, EP_NonEffectuee},
      {"0, effectuée", EP_Effectuee, 0, EP_Effectuee},
      {"0, non déterminée", EP_NonDetermine, 0, EP_NonDetermine},
      {"avant aujourd'hui", EP_NonEffectuee, Jour(12), EP_Effectuee},
      {"aujourd'hui", EP_NonDetermine, Date(), EP_Effectuee},
      {"après aujourd'hui", EP_NonEffectuee, Jour(22), EP_Effectuee},
  };
  for (const TCas& c : cas) {
    const uint32_t p = Programmation();
    S->ModifierEtat(p, c.Avant);
    S->ModifierDateRealisation(p, Jour(9));
    S->ModifierEtat(p, c.Avant);
    S->ModifierDateRealisation(p, c.Realisation);
    EXPECT_EQ(Lire(Xi(), p).DateRealisation, c.Realisation) << c.Nom;
    EXPECT_EQ(Lire(Xi(), p).Etat, c.Apres) << c.Nom;
  }
  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierDateRealisation(0, Jour(12)), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

// The detention's 90 minutes in slot 3 of Thursday: its length is the
// minutes as a duration of 1440 units a day, its place (kept by the table
// plus one) that slot of that day in the grid of ten places a day; moving
// the date moves nothing else.
TEST_F(ProgrammationsPunition, PlaceEtDureeDUneRetenue) {
  const TDateTime jeudi = Jour(15);
  const uint32_t place = Place(jeudi, 3);
  const uint32_t p = Programmation();
  S->ModifierDateExecution(p, jeudi);
  S->ModifierPlaceExecution(p, place + 1);
  S->ModifierDureeExecution(p, TypeDuree::DepuisUnites(Lire(*Base().XiPunition(), Punition).DureePunition, 1440));
  const TypeProgrammationPunition lu = Lire(Xi(), p);
  EXPECT_EQ(lu.DureeExecution.EnUnites(1440), 90);
  EXPECT_DOUBLE_EQ(lu.DureeExecution.FValeur, 90.0 / 1440);
  EXPECT_EQ(Xi().PlaceExecutionDe(p), static_cast<int64_t>(place));
  EXPECT_EQ(place % cPlacesParJour, 3u);
  EXPECT_EQ(Base().RequetesPlaces()->DateDePlace(place), jeudi);
  EXPECT_EQ(place, Place(Lundi(20), 3) + 3 * cPlacesParJour);
  S->ModifierDateExecution(p, Jour(16));
  EXPECT_EQ(Lire(Xi(), p).PlaceExecution, place + 1);
  EXPECT_EQ(Lire(Xi(), p).DureeExecution.EnUnites(1440), 90);
}

TEST_F(ProgrammationsPunition, SurveillantsEnTableau) {
  const uint32_t a = Programmation();
  const uint32_t b = Programmation();
  const uint32_t absente = b + 40;
  const auto surveillants = [&](uint32_t P) {
    const TypeProgrammationPunition lu = Lire(Xi(), P);
    return N(lu.NumeroPersonnelSurveillant) + "," + N(lu.NumeroProfesseurSurveillant);
  };
  const std::string aucun = "0,0";
  const std::string tous = N(Personnel) + "," + N(Prof1);

  // Every element tried: the missing one fails alone, the others counted.
  IPtr<IResultatOperationTableau> partiel =
      Partiel(S->ModifierSurveillantsTableau({a, absente, b}, Personnel, Prof1, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_TRUE(partiel->EstErreur());
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{absente});
  EXPECT_EQ(surveillants(a), tous);
  EXPECT_EQ(surveillants(b), tous);

  // All done: nil, or the partial result without error when asked for.
  EXPECT_FALSE(S->ModifierSurveillantsTableau({a, b}, 0, 0, OOT_ContinuerSiErreur));
  EXPECT_EQ(surveillants(a), aucun);
  partiel = Partiel(S->ModifierSurveillantsTableau({a, b}, 0, Prof1, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_FALSE(partiel->EstErreur());
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(surveillants(b), "0," + N(Prof1));

  // A supervisor that does not exist fails every element, each left as it was.
  partiel = Partiel(S->ModifierSurveillantsTableau({a, b}, Personnel + 40, 0, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(surveillants(a), "0," + N(Prof1));

  // The first failure stops the array: the element before it stays done,
  // the one after it is not tried.
  EXPECT_THROW(S->ModifierSurveillantsTableau({a, absente, b}, Personnel, 0, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(surveillants(a), N(Personnel) + ",0");
  EXPECT_EQ(surveillants(b), "0," + N(Prof1));

  // An empty array.
  EXPECT_FALSE(S->ModifierSurveillantsTableau({}, 0, 0, OOT_AnnulerSiErreur));
  EXPECT_FALSE(S->ModifierSurveillantsTableau({}, 0, 0, OOT_ContinuerSiErreur));
  partiel = Partiel(S->ModifierSurveillantsTableau({}, 0, 0, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(partiel->NombreErreurs(), 0);
}

TEST_F(ProgrammationsPunition, Suppression) {
  // Without postponement: the row alone.
  const uint32_t seule = Programmation();
  S->Supprimer(seule);
  EXPECT_FALSE(Xi().ArticleExiste(seule));
  EXPECT_TRUE(D.Journal().empty());

  // A postponement shared with another execution stays with it, whole:
  // only the deleted execution lets go of it.
  const uint32_t a = Programmation();
  const uint32_t b = Programmation();
  S->ModifierDateExecution(b, Jour(19));
  const uint32_t r = Report({a, b});
  const std::string report = TBaseServicesEssai::Etat({&Reports()});
  S->Supprimer(a);
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_EQ(TBaseServicesEssai::Etat({&Reports()}), report);
  ASSERT_TRUE(Xi().ArticleExiste(b));
  EXPECT_EQ(Lire(Xi(), b).NumeroReportPunition, r);
  EXPECT_EQ(Lire(Xi(), b).DateExecution, Jour(19));

  // The last execution of a postponement takes it along.
  S->Supprimer(b);
  EXPECT_EQ(D.Journal(), V{"IServiceReportPunition.Supprimer(" + N(r) + ")"});
  EXPECT_FALSE(Xi().ArticleExiste(b));
  EXPECT_FALSE(Reports().ArticleExiste(r));

  // Refusals before anything: no call, no change.
  const std::string avant = Etat();
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(a), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 1);
}

// The postponements' service failing once it has detached the execution
// and deleted its row: the whole deletion is undone.
TEST_F(ProgrammationsPunition, SuppressionAnnuleeParLeReport) {
  const uint32_t a = Programmation();
  const uint32_t b = Programmation();
  Report({a});
  Report({b});
  const std::string avant = Etat();
  FEchecApresReport = true;
  EXPECT_EQ(MessageDe([&] { S->Supprimer(a); }), u"report refusé");
  EXPECT_EQ(Etat(), avant);
  // The postponement's refusal as such (raised before it changes
  // anything) leaves everything as well.
  FEchecApresReport = false;
  D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { S->Supprimer(b); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ProgrammationsPunition, SuppressionEnTableau) {
  const uint32_t a = Programmation();
  const uint32_t b = Programmation();
  const uint32_t c = Programmation();
  const uint32_t absente = c + 40;
  const uint32_t r = Report({a, b});

  // The shared postponement stays with the second until the second goes.
  // The missing element fails alone.
  IPtr<IResultatOperationTableau> partiel = Partiel(S->SupprimerTableau({a, absente, b}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{absente});
  EXPECT_EQ(D.Journal(), V{"IServiceReportPunition.Supprimer(" + N(r) + ")"});
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_FALSE(Xi().ArticleExiste(b));
  EXPECT_FALSE(Reports().ArticleExiste(r));

  // Stopping at the first failure: what came before stays deleted, what
  // comes after is not tried.
  const uint32_t d = Programmation();
  EXPECT_THROW(S->SupprimerTableau({c, absente, d}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(Xi().ArticleExiste(c));
  EXPECT_TRUE(Xi().ArticleExiste(d));
  partiel = Partiel(S->SupprimerTableau({d}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Xi().NbArticles(), 0u);

  EXPECT_FALSE(S->SupprimerTableau({}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(S->SupprimerTableau({}, OOT_ContinuerSiErreur));
  partiel = Partiel(S->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
}

}  // namespace ServicesProgrammationsPunitionTest
