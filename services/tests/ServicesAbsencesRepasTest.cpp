// The pupils' meal absences on a grid of ten places a day (five in the
// morning) open from Monday to Friday, today fixed on Wednesday 13 January
// 2027: the rules that move a meal's states together, the rows slot 20
// creates, changes and deletes with what it tells the canteen and the
// follow-ups (recording doubles), the meals a school absence plans and
// unplans, the plain setters and the array forms; and, on the real path
// (the simulated main server serving a generated base with the program's
// local services, the client's copy calling them through the published
// base's proxies), a creation, a whole row written back and the array form
// over pupils, each run on the server by idents with its rows coming back,
// a pupil number without row never leaving the client, and both copies
// equal afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ResultatsServices.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Places.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_ControleDemiPension.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/TypesServices.h"
#include "services/school-life/ImplServiceTrv_AbsenceRepas.h"
#include "services/school-life/ImplServiceTrv_ControleDemiPension.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_ControleDemiPension.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace ServicesAbsencesRepasTest {

using namespace ResultatsServicesEssai;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;

using TSet = TypeSetEtatAbsenceRepas;
const TSet cVide{};
const TSet cP{EAR_Prevue};
const TSet cE{EAR_Effective};
const TSet cV{EAR_Validee};
const TSet cPE{EAR_Prevue, EAR_Effective};
const TSet cEV{EAR_Effective, EAR_Validee};
const TSet cPV{EAR_Prevue, EAR_Validee};
const TSet cPEV{EAR_Prevue, EAR_Effective, EAR_Validee};

const TypeRepasEleve cDeuxRepas{RepasMidi, RepasSoir};

// Today is Wednesday 13 January 2027; Thursday's meals are to come,
// Tuesday's are past.
const TDateTime cMardi = EncodeDate(2027, 1, 12);
const TDateTime cJeudi = EncodeDate(2027, 1, 14);
// The week after: Monday 18 to Friday 22 January.
const TDateTime cLundi = EncodeDate(2027, 1, 18);
const TDateTime cMercredi = EncodeDate(2027, 1, 20);

std::string Texte(const TSet& ASet) { return TDoublesServices::Valeur(&ASet, &TypeInfo_TypeSetEtatAbsenceRepas); }
std::string Texte(TDateTime ADate) { return TDoublesServices::Valeur(&ADate, &TypeInfo_TDateTime); }

// The journal line of the canteen's notice.
std::string Controle(TypeGenreRepasEleve ARepas, TDateTime ADate, const TSet& AAvant, const TSet& AApres) {
  return "IServiceControleDemiPension.GererSurModificationGenreAbsenceRepasALaDate(" + std::to_string(ARepas) + "," +
         Texte(ADate) + "," + Texte(AAvant) + "," + Texte(AApres) + ")";
}

// ---- The state rules, as a table

TEST(EtatAbsenceRepasApresAction, LesEtatsBougentEnsemble) {
  struct Cas {
    const char* Nom;
    TSet Avant;
    TypeEtatAbsenceRepas Etat;
    TypeGenreActionEtatAbsenceRepas Action;
    bool AVenir;
    bool Permettre;
    TSet Apres;
  };
  const Cas cas[] = {
      {"prévue basculée sur rien", cVide, EAR_Prevue, tGEAR_Change, true, false, cPE},
      {"prévue ajoutée sur rien", cVide, EAR_Prevue, tGEAR_Ajoute, false, false, cPE},
      {"prévue ajoutée déjà là", cP, EAR_Prevue, tGEAR_Ajoute, true, false, cP},
      {"prévue basculée hors de PEV", cPEV, EAR_Prevue, tGEAR_Change, true, true, cEV},
      {"prévue basculée hors de PE", cPE, EAR_Prevue, tGEAR_Change, true, true, cVide},
      {"prévue enlevée de PEV", cPEV, EAR_Prevue, tGEAR_Enleve, true, true, cV},
      {"prévue enlevée absente", cEV, EAR_Prevue, tGEAR_Enleve, true, true, cEV},
      {"effective basculée sur rien", cVide, EAR_Effective, tGEAR_Change, true, false, cE},
      {"effective basculée hors de PEV", cPEV, EAR_Effective, tGEAR_Change, true, false, cP},
      {"effective enlevée de EV", cEV, EAR_Effective, tGEAR_Enleve, false, false, cVide},
      {"validée basculée sur rien à venir", cVide, EAR_Validee, tGEAR_Change, true, false, cPEV},
      {"validée basculée sur rien passée", cVide, EAR_Validee, tGEAR_Change, false, false, cEV},
      {"validée basculée hors de PEV à venir", cPEV, EAR_Validee, tGEAR_Change, true, false, cVide},
      {"validée basculée hors de PEV passée", cPEV, EAR_Validee, tGEAR_Change, false, false, cP},
      {"validée enlevée sans permission à venir", cPEV, EAR_Validee, tGEAR_Enleve, true, false, cP},
      {"validée enlevée avec permission à venir", cPEV, EAR_Validee, tGEAR_Enleve, true, true, cVide},
      {"validée enlevée absente", cPE, EAR_Validee, tGEAR_Enleve, true, true, cPE},
      {"validée ajoutée à venir", cE, EAR_Validee, tGEAR_Ajoute, true, false, cPEV},
      {"validée ajoutée déjà là", cPV, EAR_Validee, tGEAR_Ajoute, true, false, cPV},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Texte(EtatAbsenceRepasApresAction(c.Avant, c.Etat, c.Action, c.AVenir, c.Permettre)), Texte(c.Apres))
        << c.Nom;
}

// ---- The service on a small base

class AbsencesRepas : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TBaseXiTrv& b = B.Base();
    CreerService<TServiceAbsenceRepas>(B.Liste(), &b, B.NetBase());
    CreerService<TServiceControleDemiPension>(B.Liste(), &b, B.NetBase());
    ServiceTrv_AbsenceRepas::ServiceAbsenceRepas(B.Liste(), S);
    Doubles.Simuler(DescriptionServiceSuiviAbsenceRetard);

    TParametresGrille& grille = *b.ParametresGrille();
    grille.SetPremierJourSemaine(2);  // Monday: rank 0
    grille.SetJoursOuvres(TypeDrapeauxJours{true, true, true, true, true, false, false});
    grille.SetPlacesParSequence(1);
    grille.SetSequencesParJour(10);
    grille.SetPlaceDemiJourneeAbsence(5);
    b.ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 1), EncodeDate(2027, 7, 4), false);
    b.ParametresConfiguration()->SetActivationParGenreRepas(RepasMidi, true);
    b.ParametresConfiguration()->SetActivationParGenreRepas(RepasSoir, true);
    // One place an hour from eight o'clock: at ten, the third place.
    for (uint32_t place = 0; place < 10; ++place) {
      b.ParametresLibelle()->SetHeureLibelleHoraire(H_Debut, place, (8.0 + place) / 24);
      b.ParametresLibelle()->SetHeureLibelleHoraire(H_Fin, place, (9.0 + place) / 24);
    }
    // Wednesday 13 January 2027, ten o'clock.
    FixerHorloge(EncodeDate(2027, 1, 13) + 10.0 / 24);

    TypeRegimeEleve regime{};
    regime.LibelleLong = u"Demi-pensionnaire";
    regime.GenreRegime = cDeuxRepas;
    Regime = LigneBrute(*b.XiRegimeEleve(), regime);
    Eleve = B.CreerEleve(u"DUPONT", 0);
    Autre = B.CreerEleve(u"DURAND", 0);
    for (const uint32_t eleve : {Eleve, Autre})
      Changer(*b.XiEleve(), eleve, [&](TypeEleve& E) {
        E.ScolariteActive.NumeroRegimeEleve = Regime;
        E.RegimeHebdomadaire = {cDeuxRepas, cDeuxRepas, cDeuxRepas, cDeuxRepas, cDeuxRepas, {}, {}};
      });
  }
  void TearDown() override {
    S.reset();
    LibererHorloge();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiAbsenceRepas& Absences() const { return *Base().XiAbsenceRepas(); }
  uint32_t Absence(uint32_t AEleve, TDateTime ADate, const TSet& AMidi, const TSet& ASoir) {
    TypeAbsenceRepas absence{};
    absence.NumeroEleve = AEleve;
    absence.DateRepas = ADate;
    absence.GenreAbsenceRepas = {AMidi, ASoir};
    return LigneBrute(Absences(), absence);
  }
  // The pupil's row at the date as "[midday,evening]"; "aucune" without.
  std::string EtatALaDate(uint32_t AEleve, TDateTime ADate) {
    const uint32_t numero = Absences().NumeroAbsenceRepasDEleveALaDate(AEleve, ADate);
    if (numero == 0) return "aucune";
    const TypeAbsenceRepas absence = Lire(Absences(), numero);
    return TDoublesServices::Valeur(&absence.GenreAbsenceRepas, &TypeInfo_TypeGenreAbsenceRepas);
  }
  uint32_t ControleDuJour(TDateTime ADate, bool AVerrouilleMidi, uint32_t AAPreparer, uint32_t AServis) {
    TypeControleDemiPension controle{};
    controle.Date = ADate;
    controle.Verrouille = {AVerrouilleMidi, false};
    controle.NombreInscrits = {AAPreparer, AAPreparer};
    controle.NombreRepasAPreparer = {AAPreparer, AAPreparer};
    controle.NombreRepasServis = {AServis, AServis};
    return LigneBrute(*Base().XiControleDemiPension(), controle);
  }
  uint32_t Place(TDateTime ADate, uint32_t APlaceDansJour) const {
    return Base().RequetesPlaces()->PlaceDeDate(ADate) + APlaceDansJour;
  }
  std::vector<std::string> JournalDepuis(size_t ADebut) const {
    return {Doubles.Journal().begin() + static_cast<std::ptrdiff_t>(ADebut), Doubles.Journal().end()};
  }
  std::string Suivi(uint32_t AAbsence) const {
    TypeSuiviAbsenceRetard suivi;
    Base().XiSuiviAbsenceRetard()->InitialiserArticle(suivi);
    suivi.GenreAbsenceRetard = GAR_AbsenceRepas;
    suivi.NumeroElement = AAbsence;
    return "IServiceSuiviAbsenceRetard.Creer(" + TDoublesServices::Valeur(&suivi, &TypeInfo_TypeSuiviAbsenceRetard) +
           ")";
  }
  static std::string SuppressionSuivis(const std::string& ANumeros) {
    return "IServiceSuiviAbsenceRetard.SupprimerTableau([" + ANumeros + "],0)";
  }

  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  IPtr<IServiceAbsenceRepas> S;
  uint32_t Regime = 0, Eleve = 0, Autre = 0;
};

// Slot 20, case by case: the pupil's row before, the state asked for, the
// row after and what the canteen and the follow-ups were told.
TEST_F(AbsencesRepas, UnEtatDUnRepasParEleveEtDate) {
  Doubles.Simuler(DescriptionServiceControleDemiPension);
  struct Cas {
    const char* Nom;
    bool Ligne;
    TSet Midi, Soir;
    TDateTime Date;
    TypeGenreRepasEleve Repas;
    TypeEtatAbsenceRepas Etat;
    TypeGenreActionEtatAbsenceRepas Action;
    bool Permettre;
    bool Verrouille;  // the midday meal of the date
    bool Active;      // announced absences in use for the midday meal
    const char* Apres;
    std::vector<std::string> Journal;
  };
  const std::string supprimee = SuppressionSuivis("");
  const Cas cas[] = {
      {"prévue basculée, élève sans ligne",
       false,
       cVide,
       cVide,
       cJeudi,
       RepasMidi,
       EAR_Prevue,
       tGEAR_Change,
       false,
       false,
       true,
       "[[0,1],[]]",
       {Controle(RepasMidi, cJeudi, cVide, cPE)}},
      {"prévue basculée au soir",
       false,
       cVide,
       cVide,
       cJeudi,
       RepasSoir,
       EAR_Prevue,
       tGEAR_Change,
       false,
       false,
       true,
       "[[],[0,1]]",
       {Controle(RepasSoir, cJeudi, cVide, cPE)}},
      {"prévue retirée de PEV",
       true,
       cPEV,
       cVide,
       cJeudi,
       RepasMidi,
       EAR_Prevue,
       tGEAR_Change,
       false,
       false,
       true,
       "[[1,2],[]]",
       {}},
      {"prévue retirée de PE, l'autre repas vide",
       true,
       cPE,
       cVide,
       cJeudi,
       RepasMidi,
       EAR_Prevue,
       tGEAR_Change,
       false,
       false,
       true,
       "aucune",
       {supprimee, Controle(RepasMidi, cJeudi, cPE, cVide), Controle(RepasSoir, cJeudi, cVide, cVide)}},
      {"prévue retirée de PE, l'autre repas pris",
       true,
       cPE,
       cE,
       cJeudi,
       RepasMidi,
       EAR_Prevue,
       tGEAR_Change,
       false,
       false,
       true,
       "[[],[1]]",
       {}},
      {"validée retirée de PEV à venir",
       true,
       cPEV,
       cVide,
       cJeudi,
       RepasMidi,
       EAR_Validee,
       tGEAR_Change,
       false,
       false,
       true,
       "aucune",
       {supprimee, Controle(RepasMidi, cJeudi, cPEV, cVide), Controle(RepasSoir, cJeudi, cVide, cVide)}},
      {"validée retirée de PEV passée",
       true,
       cPEV,
       cVide,
       cMardi,
       RepasMidi,
       EAR_Validee,
       tGEAR_Change,
       false,
       false,
       true,
       "[[0],[]]",
       {}},
      {"validée enlevée sans permission, à venir",
       true,
       cPEV,
       cVide,
       cJeudi,
       RepasMidi,
       EAR_Validee,
       tGEAR_Enleve,
       false,
       false,
       true,
       "[[0],[]]",
       {}},
      {"prévue sur un repas verrouillé",
       false,
       cVide,
       cVide,
       cJeudi,
       RepasMidi,
       EAR_Prevue,
       tGEAR_Change,
       false,
       true,
       true,
       "aucune",
       {}},
      {"prévue quand la prévision n'est pas en usage",
       false,
       cVide,
       cVide,
       cJeudi,
       RepasMidi,
       EAR_Prevue,
       tGEAR_Change,
       false,
       false,
       false,
       "aucune",
       {}},
      {"effective sur un repas verrouillé",
       false,
       cVide,
       cVide,
       cJeudi,
       RepasMidi,
       EAR_Effective,
       tGEAR_Change,
       false,
       true,
       true,
       "[[1],[]]",
       {Controle(RepasMidi, cJeudi, cVide, cE)}},
      {"prévue ajoutée déjà là",
       true,
       cPE,
       cVide,
       cJeudi,
       RepasMidi,
       EAR_Prevue,
       tGEAR_Ajoute,
       false,
       false,
       true,
       "[[0,1],[]]",
       {}},
      // Nothing to remove: no row with two empty sets.
      {"effective enlevée, élève sans ligne",
       false,
       cVide,
       cVide,
       cJeudi,
       RepasMidi,
       EAR_Effective,
       tGEAR_Enleve,
       true,
       false,
       true,
       "aucune",
       {}},
  };
  for (const Cas& c : cas) {
    if (c.Ligne) Absence(Eleve, c.Date, c.Midi, c.Soir);
    const uint32_t controle = c.Verrouille ? ControleDuJour(c.Date, true, 0, 0) : 0;
    Base().ParametresConfiguration()->SetActivationParGenreRepas(RepasMidi, c.Active);
    const size_t debut = Doubles.Journal().size();
    S->CreerSupprimerOuModifierPourEleveNumeroALaDate(Eleve, c.Date, c.Repas, c.Etat, c.Action, c.Permettre);
    EXPECT_EQ(EtatALaDate(Eleve, c.Date), c.Apres) << c.Nom;
    EXPECT_EQ(JournalDepuis(debut), c.Journal) << c.Nom;
    // The next case starts afresh.
    for (const uint32_t numero : NumerosArticles(Absences())) Absences().Supprimer(numero);
    if (controle != 0) Base().XiControleDemiPension()->Supprimer(controle);
    Base().ParametresConfiguration()->SetActivationParGenreRepas(RepasMidi, true);
  }
}

// Observed and validated at creation: one follow-up of the new row.
TEST_F(AbsencesRepas, UneCreationValideeOuvreUnSuivi) {
  Doubles.Simuler(DescriptionServiceControleDemiPension);
  uint32_t valide = 0, effective = 0;
  S->Creer(Eleve, cJeudi, RepasSoir, cEV, valide);
  S->Creer(Autre, cJeudi, RepasMidi, cE, effective);
  ASSERT_NE(valide, 0u);
  ASSERT_NE(effective, 0u);
  EXPECT_EQ(EtatALaDate(Eleve, cJeudi), "[[],[1,2]]");
  EXPECT_EQ(Doubles.Journal(), (std::vector<std::string>{Suivi(valide), Controle(RepasSoir, cJeudi, cVide, cEV),
                                                         Controle(RepasMidi, cJeudi, cVide, cE)}));
  // The table checks the pupil; nothing is left of a refused creation.
  uint32_t refusee = 0;
  const size_t avant = Doubles.Journal().size();
  EXPECT_ANY_THROW(S->Creer(9999, cJeudi, RepasMidi, cEV, refusee));
  EXPECT_EQ(Absences().NbArticles(), 2u);
  EXPECT_EQ(Doubles.Journal().size(), avant);
}

// Deletion: the follow-ups of the row, the canteen told of both meals, the
// row gone; a missing row raises before anything is asked.
TEST_F(AbsencesRepas, LaSuppressionEtSesSuivis) {
  Doubles.Simuler(DescriptionServiceControleDemiPension);
  // The follow-ups refer to the row: their service's deletion is needed
  // before the row's.
  Doubles.Simuler(DescriptionServiceSuiviAbsenceRetard, [this](int32_t ASlot, void* const* A) {
    if (!DoublesServicesEssai::Methode(DescriptionServiceSuiviAbsenceRetard, ASlot, u"SupprimerTableau")) return;
    for (const uint32_t numero : OuvertService<uint32_t>(A, 1)) Base().XiSuiviAbsenceRetard()->Supprimer(numero);
  });
  const uint32_t absence = Absence(Eleve, cJeudi, cPE, cVide);
  TypeSuiviAbsenceRetard suivi{};
  suivi.GenreAbsenceRetard = GAR_AbsenceRepas;
  suivi.NumeroElement = absence;
  const uint32_t s1 = LigneBrute(*Base().XiSuiviAbsenceRetard(), suivi);
  suivi.Commentaire = u"Appel de la famille";
  const uint32_t s2 = LigneBrute(*Base().XiSuiviAbsenceRetard(), suivi);
  ASSERT_NE(s2, 0u);
  // Another kind's follow-up of the same number stays out of it.
  suivi.GenreAbsenceRetard = GAR_AbsenceInternat;
  LigneBrute(*Base().XiSuiviAbsenceRetard(), suivi);
  S->Supprimer(absence);
  EXPECT_FALSE(Absences().ArticleExiste(absence));
  EXPECT_EQ(
      Doubles.Journal(),
      (std::vector<std::string>{SuppressionSuivis(std::to_string(s1) + "," + std::to_string(s2)),
                                Controle(RepasMidi, cJeudi, cPE, cVide), Controle(RepasSoir, cJeudi, cVide, cVide)}));
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(absence), EExceptionArticleInexistant);
  EXPECT_EQ(Doubles.Journal().size(), 3u);
}

// A refusal of the follow-ups' service leaves the row and its canteen
// counts as they were.
TEST_F(AbsencesRepas, UnRefusDansLaSuppressionAnnuleTout) {
  const uint32_t controle = ControleDuJour(cJeudi, false, 40, 38);
  const uint32_t absence = Absence(Eleve, cJeudi, cPE, cVide);
  const std::string avant = TBaseServicesEssai::Etat(
      {Base().XiAbsenceRepas(), Base().XiControleDemiPension(), Base().XiSuiviAbsenceRetard()});
  Doubles.EchouerAuAppel(1, [] { throw EArgumentInvalide(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { S->Supprimer(absence); }), u"refusé");
  EXPECT_EQ(TBaseServicesEssai::Etat(
                {Base().XiAbsenceRepas(), Base().XiControleDemiPension(), Base().XiSuiviAbsenceRetard()}),
            avant);
  EXPECT_EQ(Lire(*Base().XiControleDemiPension(), controle).NombreRepasAPreparer[RepasMidi], 40u);
}

// Slot 21: the meals a school absence covers.
TEST_F(AbsencesRepas, LesRepasCouvertsParUneAbsenceScolaire) {
  Doubles.Simuler(DescriptionServiceControleDemiPension);
  const TDateTime mardi = cLundi + 1;
  struct Cas {
    const char* Nom;
    uint32_t Debut, Fin;
    const char* Lundi;
    const char* Mardi;
    const char* Mercredi;
  };
  const Cas cas[] = {
      {"lundi matin au mercredi soir", Place(cLundi, 0), Place(cMercredi, 9), "[[0,1],[0,1]]", "[[0,1],[0,1]]",
       "[[0,1],[0,1]]"},
      {"jusqu'au milieu de l'après-midi du mercredi", Place(cLundi, 0), Place(cMercredi, 7), "[[0,1],[0,1]]",
       "[[0,1],[0,1]]", "[[0,1],[]]"},
      {"l'après-midi du lundi", Place(cLundi, 5), Place(cLundi, 9), "[[],[0,1]]", "aucune", "aucune"},
      {"le matin du mardi", Place(mardi, 0), Place(mardi, 4), "aucune", "[[0,1],[]]", "aucune"},
      {"la fin du matin du lundi seule", Place(cLundi, 4), Place(cLundi, 4), "[[0,1],[]]", "aucune", "aucune"},
      {"une fin avant le début", Place(mardi, 0), Place(cLundi, 9), "aucune", "aucune", "aucune"},
  };
  for (const Cas& c : cas) {
    S->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(Eleve, c.Debut, c.Fin, true);
    EXPECT_EQ(EtatALaDate(Eleve, cLundi), c.Lundi) << c.Nom;
    EXPECT_EQ(EtatALaDate(Eleve, mardi), c.Mardi) << c.Nom;
    EXPECT_EQ(EtatALaDate(Eleve, cMercredi), c.Mercredi) << c.Nom;
    // The same span at deletion unplans what it planned.
    S->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(Eleve, c.Debut, c.Fin, false);
    EXPECT_EQ(Absences().NbArticles(), 0u) << c.Nom;
  }
  EXPECT_EQ(EtatALaDate(Autre, cLundi), "aucune");
}

TEST_F(AbsencesRepas, LesRepasQuiNeSontPasPlanifies) {
  Doubles.Simuler(DescriptionServiceControleDemiPension);
  const uint32_t debut = Place(cLundi, 0), fin = Place(cMercredi, 9);
  // No regime, a regime without meal: nothing.
  TypeRegimeEleve externe{};
  externe.LibelleLong = u"Externe";
  const uint32_t sansRepas = LigneBrute(*Base().XiRegimeEleve(), externe);
  for (const uint32_t regime : {0u, sansRepas}) {
    Changer(*Base().XiEleve(), Eleve, [&](TypeEleve& E) { E.ScolariteActive.NumeroRegimeEleve = regime; });
    S->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(Eleve, debut, fin, true);
    EXPECT_EQ(Absences().NbArticles(), 0u) << regime;
  }
  Changer(*Base().XiEleve(), Eleve, [&](TypeEleve& E) {
    E.ScolariteActive.NumeroRegimeEleve = Regime;
    // Tuesday: lunch only.
    E.RegimeHebdomadaire[1] = TypeRepasEleve{RepasMidi};
  });
  // Monday's lunch locked; a pupil that does not exist.
  ControleDuJour(cLundi, true, 0, 0);
  S->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(9999, debut, fin, true);
  EXPECT_EQ(Absences().NbArticles(), 0u);
  S->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(Eleve, debut, fin, true);
  EXPECT_EQ(EtatALaDate(Eleve, cLundi), "[[],[0,1]]");
  EXPECT_EQ(EtatALaDate(Eleve, cLundi + 1), "[[0,1],[]]");
  // Past meals: at two o'clock, yesterday's and today's lunch are not
  // planned, tonight's is.
  const TDateTime aujourdhui = EncodeDate(2027, 1, 13);
  FixerHorloge(aujourdhui + 14.0 / 24);
  S->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(Eleve, Place(cMardi, 0),
                                                                                     Place(aujourdhui, 9), true);
  EXPECT_EQ(EtatALaDate(Eleve, cMardi), "aucune");
  EXPECT_EQ(EtatALaDate(Eleve, aujourdhui), "[[],[0,1]]");
}

// The meal notice adds and removes, it does not toggle: a meal the family
// announced already stays announced under a new absence, and a deletion
// leaves unannounced meals as they are.
TEST_F(AbsencesRepas, LaPlanificationNeBasculePas) {
  Doubles.Simuler(DescriptionServiceControleDemiPension);
  Absence(Eleve, cLundi, cPE, cVide);
  S->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(Eleve, Place(cLundi, 0),
                                                                                     Place(cLundi, 9), true);
  EXPECT_EQ(EtatALaDate(Eleve, cLundi), "[[0,1],[0,1]]");
  // A validated meal loses its announcement and observation at deletion;
  // an observed one without announcement stays.
  Absences().Supprimer(Absences().NumeroAbsenceRepasDEleveALaDate(Eleve, cLundi));
  Absence(Eleve, cLundi, cPEV, cE);
  S->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(Eleve, Place(cLundi, 0),
                                                                                     Place(cLundi, 9), false);
  EXPECT_EQ(EtatALaDate(Eleve, cLundi), "[[2],[1]]");
}

// An open absence's end stops at the year's last date (Sunday 4 July).
TEST_F(AbsencesRepas, UneFinOuverteSArreteALaFinDeLAnnee) {
  Doubles.Simuler(DescriptionServiceControleDemiPension);
  const TDateTime lundi = EncodeDate(2027, 6, 28);
  S->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(Eleve, Place(lundi, 0),
                                                                                     4294967295u, true);
  EXPECT_EQ(Absences().NbArticles(), 5u);
  EXPECT_EQ(EtatALaDate(Eleve, lundi + 4), "[[0,1],[0,1]]");
  EXPECT_EQ(EtatALaDate(Eleve, lundi + 7), "aucune");
}

// The setters: the field each writes, the checks each makes, and no word to
// the canteen or the follow-ups.
TEST_F(AbsencesRepas, LesModificationsSimples) {
  Doubles.Simuler(DescriptionServiceControleDemiPension);
  const uint32_t absence = Absence(Eleve, cJeudi, cPE, cVide);
  TypeLettreTypeCP modele{};
  modele.Libelle = u"Absence au repas";
  const uint32_t lettre = LigneBrute(*Base().XiLettreType(), modele);
  const auto lire = [&] { return Lire(Absences(), absence); };
  S->ModifierGenreRepas(absence, RepasSoir, EAR_Validee);
  EXPECT_EQ(EtatALaDate(Eleve, cJeudi), "[[0,1],[2]]");
  S->ModifierGenresRepas(absence, RepasMidi, cEV);
  EXPECT_EQ(EtatALaDate(Eleve, cJeudi), "[[1,2],[2]]");
  S->ModifierReglement(absence, true);
  EXPECT_TRUE(lire().Reglee);
  S->ModifierLettreType(absence, lettre);
  EXPECT_EQ(lire().NumeroLettreType, lettre);
  S->ModifierDateEcheance(absence, cMercredi);
  EXPECT_EQ(lire().DateEcheance, cMercredi);
  S->ModifierEnvoyerLettre(absence, true);
  EXPECT_TRUE(lire().EnvoyerLettre);
  S->ModifierEnvoyerSMS(absence, true);
  EXPECT_TRUE(lire().EnvoyerSMS);
  S->ModifierPourPublipostage(absence, 0, cLundi, false);
  EXPECT_EQ(lire().NumeroLettreType, 0u);
  EXPECT_EQ(lire().DateEcheance, cLundi);
  EXPECT_FALSE(lire().EnvoyerLettre);
  // The whole row keeps its stored ident.
  TypeAbsenceRepas entiere = lire();
  const uint32_t ident = entiere.Ident;
  entiere.Ident = ident + 50;
  entiere.Reglee = false;
  S->Modifier(absence, entiere);
  EXPECT_EQ(lire().Ident, ident);
  EXPECT_FALSE(lire().Reglee);
  EXPECT_TRUE(Doubles.Journal().empty());

  // A template that does not exist is refused before the row is read; 0 is
  // none.
  const std::string avant = TBaseServicesEssai::Etat({Base().XiAbsenceRepas()});
  EXPECT_THROW(S->ModifierLettreType(absence, lettre + 7), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierSMSType(absence, 77), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierPourPublipostage(absence, lettre + 7, cLundi, true), EExceptionArticleInexistant);
  EXPECT_EQ(TBaseServicesEssai::Etat({Base().XiAbsenceRepas()}), avant);
  S->ModifierSMSType(absence, 0);
  // A row that does not exist.
  EXPECT_THROW(S->ModifierReglement(absence + 9, true), EExceptionArticleInexistant);
  EXPECT_ANY_THROW(S->ModifierEnvoyerSMS(absence + 9, true));
  EXPECT_ANY_THROW(S->ModifierEnvoyerLettre(0, true));
  // Values outside their enumerations.
  EXPECT_THROW(S->ModifierGenresRepas(absence, static_cast<TypeGenreRepasEleve>(2), cE), EArgumentInvalide);
  EXPECT_THROW(S->ModifierGenreRepas(absence, RepasMidi, static_cast<TypeEtatAbsenceRepas>(3)), EArgumentInvalide);
  EXPECT_THROW(S->CreerSupprimerOuModifierPourEleveNumeroALaDate(
                   Eleve, cJeudi, RepasMidi, EAR_Effective, static_cast<TypeGenreActionEtatAbsenceRepas>(3), false),
               EArgumentInvalide);
  EXPECT_EQ(TBaseServicesEssai::Etat({Base().XiAbsenceRepas()}), avant);
}

// The array forms: their partial results and what they count.
TEST_F(AbsencesRepas, LesFormesTableau) {
  Doubles.Simuler(DescriptionServiceControleDemiPension);
  const uint32_t a = Absence(Eleve, cJeudi, cPE, cVide);
  const uint32_t b = Absence(Autre, cJeudi, cE, cVide);
  const uint32_t mort = 9999;
  IPtr<IResultatOperationTableau> p = Partiel(S->ModifierReglementTableau({a, mort, b}, true, OOT_ContinuerSiErreur));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->NombreReussites(), 2);
  EXPECT_EQ(Numeros(p->NumerosEnErreur()), (std::vector<uint32_t>{mort}));
  EXPECT_TRUE(Lire(Absences(), b).Reglee);
  EXPECT_EQ(S->ModifierGenresRepasTableau({a, b}, RepasSoir, cV, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(EtatALaDate(Autre, cJeudi), "[[1],[2]]");
  EXPECT_THROW(S->ModifierDateEcheanceTableau({a, mort, b}, cLundi, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Lire(Absences(), a).DateEcheance, cLundi);
  EXPECT_NE(Lire(Absences(), b).DateEcheance, cLundi);

  // One creation per pupil; the failures name the pupils.
  p = Partiel(S->CreerPourTableauEleves({Eleve, mort}, cMercredi, RepasMidi, cE, OOT_ContinuerSiErreur));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->NombreReussites(), 1);
  EXPECT_EQ(Numeros(p->NumerosEnErreur()), (std::vector<uint32_t>{mort}));
  EXPECT_EQ(EtatALaDate(Eleve, cMercredi), "[[1],[]]");

  // Slot 20 per pupil counts no success.
  p = Partiel(S->CreerSupprimerOuModifierPourTableauElevesALaDate(
      {Eleve, Autre}, cLundi, RepasSoir, EAR_Prevue, tGEAR_Change, false, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->NombreReussites(), 0);
  EXPECT_EQ(EtatALaDate(Autre, cLundi), "[[],[0,1]]");
  p = Partiel(S->CreerSupprimerOuModifierPourTableauElevesALaDate({mort}, cLundi, RepasSoir, EAR_Effective,
                                                                  tGEAR_Change, false, OOT_ContinuerSiErreur));
  ASSERT_TRUE(p);
  EXPECT_EQ(Numeros(p->NumerosEnErreur()), (std::vector<uint32_t>{mort}));

  p = Partiel(S->SupprimerTableau({a, mort}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->NombreReussites(), 1);
  EXPECT_FALSE(Absences().ArticleExiste(a));
}

// ---- The canteen's daily control

class ControleDemiPension : public AbsencesRepas {
 protected:
  void SetUp() override {
    AbsencesRepas::SetUp();
    ServiceTrv_ControleDemiPension::ServiceControleDemiPension(B.Liste(), C);
  }
  void TearDown() override {
    C.reset();
    AbsencesRepas::TearDown();
  }
  TXiControleDemiPension& Controles() const { return *Base().XiControleDemiPension(); }
  // "to prepare/served" of the meal.
  std::string Comptes(uint32_t AControle, TypeGenreRepasEleve ARepas = RepasMidi) const {
    const TypeControleDemiPension controle = Lire(Controles(), AControle);
    return std::to_string(controle.NombreRepasAPreparer[ARepas]) + "/" +
           std::to_string(controle.NombreRepasServis[ARepas]);
  }

  IPtr<IServiceControleDemiPension> C;
};

TEST_F(ControleDemiPension, LesComptesSuiventLesAbsencesAuRepas) {
  struct Cas {
    const char* Nom;
    bool Verrouille;
    uint32_t APreparer, Servis;
    TSet Avant, Apres;
    const char* Comptes;
  };
  const Cas cas[] = {
      {"nouvelle absence prévue et effective", false, 40, 38, cVide, cPE, "39/37"},
      {"son retrait", false, 39, 37, cPE, cVide, "40/38"},
      {"repas verrouillé", true, 40, 38, cVide, cPE, "40/37"},
      {"rien à préparer, des inscrits", false, 0, 0, cVide, cPE, "0/0"},
      {"validée en plus", false, 40, 38, cE, cEV, "40/38"},
      {"prévue seule", false, 40, 38, cVide, cP, "39/38"},
  };
  for (const Cas& c : cas) {
    const uint32_t controle = ControleDuJour(cJeudi, c.Verrouille, c.APreparer, c.Servis);
    Changer(Controles(), controle, [](TypeControleDemiPension& K) { K.NombreInscrits[RepasMidi] = 45; });
    C->GererSurModificationGenreAbsenceRepasALaDate(RepasMidi, cJeudi, c.Avant, c.Apres);
    EXPECT_EQ(Comptes(controle), c.Comptes) << c.Nom;
    // The evening is another meal.
    EXPECT_EQ(Comptes(controle, RepasSoir), std::to_string(c.APreparer) + "/" + std::to_string(c.Servis)) << c.Nom;
    Controles().Supprimer(controle);
  }
  // A day without a control, or whose control counts nothing for the meal.
  C->GererSurModificationGenreAbsenceRepasALaDate(RepasMidi, cJeudi, cVide, cPE);
  const uint32_t vide = ControleDuJour(cJeudi, false, 0, 5);
  C->GererSurModificationGenreAbsenceRepasALaDate(RepasMidi, cJeudi, cVide, cPE);
  EXPECT_EQ(Comptes(vide), "0/5");
}

// Through the meal absences: a creation and a deletion move the day's counts.
TEST_F(ControleDemiPension, LesAbsencesAuRepasInformentLeControle) {
  const uint32_t controle = ControleDuJour(cJeudi, false, 40, 38);
  uint32_t absence = 0;
  S->Creer(Eleve, cJeudi, RepasMidi, cPE, absence);
  EXPECT_EQ(Comptes(controle), "39/37");
  // A setter leaves the counts.
  S->ModifierGenresRepas(absence, RepasMidi, cVide);
  EXPECT_EQ(Comptes(controle), "39/37");
  S->ModifierGenresRepas(absence, RepasMidi, cPE);
  S->Supprimer(absence);
  EXPECT_EQ(Comptes(controle), "40/38");
  // Slot 20 creates through Creer.
  S->CreerSupprimerOuModifierPourEleveNumeroALaDate(Eleve, cJeudi, RepasMidi, EAR_Prevue, tGEAR_Change, false);
  EXPECT_EQ(Comptes(controle), "39/37");
}

TEST_F(ControleDemiPension, LesModificationsDUnControle) {
  uint32_t controle = 0;
  const TDateTime heure = EncodeDate(2027, 1, 14) + 11.5 / 24;
  C->Creer(cJeudi, heure, true, RepasSoir, 50, 45, 3, 40, 2, controle);
  ASSERT_NE(controle, 0u);
  TypeControleDemiPension lu = Lire(Controles(), controle);
  EXPECT_EQ(lu.Date, cJeudi);
  EXPECT_EQ(lu.Heure, heure);
  EXPECT_TRUE(lu.Verrouille[RepasSoir]);
  EXPECT_FALSE(lu.Verrouille[RepasMidi]);
  EXPECT_EQ(lu.NombreInscrits[RepasSoir], 50u);
  EXPECT_EQ(lu.NombreRepasAPreparer[RepasSoir], 45u);
  EXPECT_EQ(lu.NombreRepasAPreparerSup[RepasSoir], 3u);
  EXPECT_EQ(lu.NombreRepasServis[RepasSoir], 40u);
  EXPECT_EQ(lu.NombreRepasServisSup[RepasSoir], 2u);
  EXPECT_EQ(lu.NombreAbsentsPrevus[RepasSoir], 0u);
  EXPECT_EQ(lu.NombreInscrits[RepasMidi], 0u);

  // Modifier keeps the extra meals to prepare.
  C->Modifier(controle, 1, 51, 4, 46, 41, 1);
  lu = Lire(Controles(), controle);
  EXPECT_EQ(lu.NombreInscrits[RepasSoir], 51u);
  EXPECT_EQ(lu.NombreAbsentsPrevus[RepasSoir], 4u);
  EXPECT_EQ(lu.NombreRepasAPreparer[RepasSoir], 46u);
  EXPECT_EQ(lu.NombreRepasServis[RepasSoir], 41u);
  EXPECT_EQ(lu.NombreRepasServisSup[RepasSoir], 1u);
  EXPECT_EQ(lu.NombreRepasAPreparerSup[RepasSoir], 3u);

  C->ModifierNombreRepasAPreparerDemiPension(controle, 7, 0);
  C->ModifierNombreRepasAPreparerSupDemiPension(controle, 8, 0);
  C->ModifierNombreRepasServisDemiPension(controle, 9, 0);
  C->ModifierNombreRepasServisSupDemiPension(controle, 10, 0);
  lu = Lire(Controles(), controle);
  EXPECT_EQ(lu.NombreRepasAPreparer[RepasMidi], 7u);
  EXPECT_EQ(lu.NombreRepasAPreparerSup[RepasMidi], 8u);
  EXPECT_EQ(lu.NombreRepasServis[RepasMidi], 9u);
  EXPECT_EQ(lu.NombreRepasServisSup[RepasMidi], 10u);

  // The evening's lock sets the row's one time, which lunch shares.
  const TDateTime soirHeure = EncodeDate(2027, 1, 14) + 19.0 / 24;
  C->ModifierVerrouillageDemiPension(controle, false, 1, soirHeure, 52, 47, 42);
  lu = Lire(Controles(), controle);
  EXPECT_EQ(lu.Heure, soirHeure);
  EXPECT_FALSE(lu.Verrouille[RepasSoir]);
  EXPECT_EQ(lu.NombreInscrits[RepasSoir], 52u);
  EXPECT_EQ(lu.NombreRepasAPreparer[RepasSoir], 47u);
  EXPECT_EQ(lu.NombreRepasServis[RepasSoir], 42u);
  EXPECT_EQ(lu.NombreRepasAPreparer[RepasMidi], 7u);

  // A meal other than 0 or 1 is refused, nothing written.
  const std::string avant = TBaseServicesEssai::Etat({&Controles()});
  uint32_t refuse = 0;
  const std::function<void()> appels[] = {
      [&] { C->Creer(cMardi, heure, false, 2, 1, 1, 1, 1, 1, refuse); },
      [&] { C->Modifier(controle, 2, 1, 1, 1, 1, 1); },
      [&] { C->ModifierNombreRepasAPreparerDemiPension(controle, 1, 2); },
      [&] { C->ModifierNombreRepasAPreparerSupDemiPension(controle, 1, 2); },
      [&] { C->ModifierNombreRepasServisDemiPension(controle, 1, 2); },
      [&] { C->ModifierNombreRepasServisSupDemiPension(controle, 1, 2); },
      [&] { C->ModifierVerrouillageDemiPension(controle, true, 4294967295u, heure, 1, 1, 1); },
      [&] { C->GererSurModificationGenreAbsenceRepasALaDate(static_cast<TypeGenreRepasEleve>(2), cJeudi, cVide, cPE); },
  };
  for (size_t i = 0; i < std::size(appels); ++i) EXPECT_THROW(appels[i](), EArgumentInvalide) << i;
  EXPECT_EQ(TBaseServicesEssai::Etat({&Controles()}), avant);
  EXPECT_EQ(refuse, 0u);

  EXPECT_THROW(C->ModifierNombreRepasServisDemiPension(controle + 5, 1, 0), EExceptionArticleInexistant);
  EXPECT_THROW(C->Supprimer(0), EExceptionArticleInexistant);
  C->Supprimer(controle);
  EXPECT_FALSE(Controles().ArticleExiste(controle));
}

// ---- The real path

class AbsencesRepasServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  IPtr<IServiceAbsenceRepas> Absences() const { return ServicesInvocables::Service<IServiceAbsenceRepas>(FListe); }
  // The service lines of the server, only their method.
  static std::vector<std::string> Methodes(const std::vector<std::string>& ALignes) {
    std::vector<std::string> methodes;
    for (const std::string& ligne : CopiesServeurSimule::Debutant(ALignes, "SERVICE "))
      methodes.push_back(ligne.substr(0, ligne.find(' ', 8)));
    return methodes;
  }
};

TEST_F(AbsencesRepasServeurSimule, CreationModificationEtTableauParIdents) {
  TDynArray<uint32_t> eleves;
  FBase->XiEleve()->GetNumerosArticles(eleves);
  ASSERT_GE(eleves.Length(), 2);
  TXiAbsenceRepas& absences = *FBase->XiAbsenceRepas();
  const TDateTime date = FBase->ParametresAnnee()->GetPremiereDate() + 14;
  LignesServeur();

  uint32_t numero = 0;
  Absences()->Creer(eleves[0], date, RepasMidi, TypeSetEtatAbsenceRepas{EAR_Effective}, numero);
  ASSERT_TRUE(absences.ArticleExiste(numero));
  TypeAbsenceRepas absence;
  absences.LireArticle(numero, absence);
  EXPECT_EQ(absence.NumeroEleve, eleves[0]);
  EXPECT_EQ(absence.DateRepas, date);
  EXPECT_TRUE(absence.GenreAbsenceRepas[RepasMidi] == TypeSetEtatAbsenceRepas{EAR_Effective});
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Methodes(lignes), std::vector<std::string>{"SERVICE IServiceAbsenceRepas.Creer"});
  EXPECT_TRUE(Notifie(lignes, &absences, 0, absence.Ident)) << ::testing::PrintToString(lignes);

  // The whole row travels with its references as idents.
  absence.Reglee = true;
  Absences()->Modifier(numero, absence);
  absences.LireArticle(numero, absence);
  EXPECT_TRUE(absence.Reglee);

  // The evening observed for both pupils: no success counted.
  const IPtr<IResultat> resultat = Absences()->CreerSupprimerOuModifierPourTableauElevesALaDate(
      std::vector<uint32_t>{eleves[0], eleves[1]}, date, RepasSoir, EAR_Effective, tGEAR_Ajoute, false,
      OOT_ContinuerSiErreurRetourSucces);
  const IPtr<IResultatOperationTableau> partiel = Supports<IResultatOperationTableau>(resultat.get());
  ASSERT_TRUE(partiel);
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_EQ(partiel->NombreReussites(), 0);
  absences.LireArticle(numero, absence);
  EXPECT_TRUE(absence.GenreAbsenceRepas[RepasSoir] == TypeSetEtatAbsenceRepas{EAR_Effective});
  const uint32_t autre = absences.NumeroAbsenceRepasDEleveALaDate(eleves[1], date);
  ASSERT_NE(autre, 0u);
  absences.LireArticle(autre, absence);
  EXPECT_TRUE(absence.GenreAbsenceRepas[RepasMidi].EstVide());
  EXPECT_TRUE(absence.GenreAbsenceRepas[RepasSoir] == TypeSetEtatAbsenceRepas{EAR_Effective});
  LignesServeur();

  // A pupil without row fails in the client's serialiser: nothing sent.
  uint32_t refuse = 0;
  EXPECT_THROW(Absences()->Creer(99999, date, RepasMidi, TypeSetEtatAbsenceRepas{EAR_Effective}, refuse), Exception);
  EXPECT_EQ(Methodes(LignesServeur()), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace ServicesAbsencesRepasTest
