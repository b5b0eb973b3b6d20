// The pupil's meal regime and weekly meals on a grid open from Monday to
// Friday, today fixed on a Wednesday: the meals by day rank, the clean-up of
// the forecast meal absences (the meal-absence service a recording double
// that applies its changes to the rows), the array forms and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "link/ResultatsServices.h"
#include "platform/DateHeure.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/TypesServices.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_ControleDemiPension.h"

namespace ServicesEleveRepasTest {

using namespace ResultatsServicesEssai;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;

constexpr uint32_t cNumeroMort = 9999;

const TypeRepasEleve cAucun{};
const TypeRepasEleve cMidi{RepasMidi};
const TypeRepasEleve cSoir{RepasSoir};
const TypeRepasEleve cDeux{RepasMidi, RepasSoir};

// Counts the writes of its table's rows.
class TCompteurModifications final : public THookXi {
 public:
  explicit TCompteurModifications(TXi* AXi) : THookXi(AXi) {}
  bool AvantModification(uint32_t, const void*, const void*) override {
    ++Modifications;
    return true;
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

  int32_t Modifications = 0;
};

class RepasEleve : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TBaseXiTrv& b = B.Base();
    CreerService<TServiceEleve>(B.Liste(), &b, B.NetBase());
    ServiceTrv_Eleve::ServiceEleve(B.Liste(), S);
    Doubles.Simuler(DescriptionServiceAbsenceRepas, [this](int32_t ASlot, void* const* A) {
      const Chaine methode = DescriptionServiceAbsenceRepas.Methodes[ASlot].Nom;
      TXiAbsenceRepas& absences = *B.Base().XiAbsenceRepas();
      if (methode == u"ModifierGenresRepas") {
        TypeAbsenceRepas absence = Lire(absences, ArgumentService<uint32_t>(A, 0));
        absence.GenreAbsenceRepas[ArgumentService<TypeGenreRepasEleve>(A, 1)] =
            ArgumentService<TypeSetEtatAbsenceRepas>(A, 2);
        ASSERT_TRUE(absences.Modifier(ArgumentService<uint32_t>(A, 0), absence));
      } else if (methode == u"SupprimerTableau") {
        for (const uint32_t numero : OuvertService<uint32_t>(A, 1)) absences.Supprimer(numero);
      }
    });

    TParametresGrille& grille = *b.ParametresGrille();
    grille.SetPremierJourSemaine(2);  // Monday: rank 0
    grille.SetJoursOuvres(TypeDrapeauxJours{true, true, true, true, true, false, false});
    b.ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 1), EncodeDate(2027, 7, 4), false);
    // Wednesday 13 January 2027, ten o'clock.
    FixerHorloge(EncodeDate(2027, 1, 13) + 10.0 / 24);

    Eleve = B.CreerEleve(u"DUPONT", 0);
    Autre = B.CreerEleve(u"DURAND", 0);
    Deux = Regime(u"Demi-pensionnaire", cDeux);
    Midi = Regime(u"Midi seul", cMidi);
    Externe = Regime(u"Externe", cAucun);
  }
  void TearDown() override {
    S.reset();
    LibererHorloge();
  }

  uint32_t Regime(const Chaine& ALibelle, TypeRepasEleve ARepas) {
    TypeRegimeEleve regime{};
    regime.LibelleLong = ALibelle;
    regime.GenreRegime = ARepas;
    return LigneBrute(*B.Base().XiRegimeEleve(), regime);
  }
  uint32_t Absence(uint32_t AEleve, TDateTime ADate, TypeSetEtatAbsenceRepas AMidi, TypeSetEtatAbsenceRepas ASoir) {
    TypeAbsenceRepas absence{};
    absence.NumeroEleve = AEleve;
    absence.DateRepas = ADate;
    absence.GenreAbsenceRepas = {AMidi, ASoir};
    return LigneBrute(*B.Base().XiAbsenceRepas(), absence);
  }
  TypeRegimeHebdomadaire Semaine(uint32_t AEleve) { return Lire(*B.Base().XiEleve(), AEleve).RegimeHebdomadaire; }
  static TypeRegimeHebdomadaire Hebdomadaire(TypeRepasEleve AOuvert) {
    return {AOuvert, AOuvert, AOuvert, AOuvert, AOuvert, cAucun, cAucun};
  }
  // An absence as "midday/evening" states, "supprimée" when it is gone.
  std::string EtatAbsence(uint32_t ANumero) {
    if (!B.Base().XiAbsenceRepas()->ArticleExiste(ANumero)) return "supprimée";
    const TypeAbsenceRepas absence = Lire(*B.Base().XiAbsenceRepas(), ANumero);
    return TDoublesServices::Valeur(&absence.GenreAbsenceRepas, &TypeInfo_TypeGenreAbsenceRepas);
  }
  std::string Etat() { return TBaseServicesEssai::Etat({B.Base().XiEleve(), B.Base().XiAbsenceRepas()}); }

  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  IPtr<IServiceEleve> S;
  uint32_t Eleve = 0, Autre = 0, Deux = 0, Midi = 0, Externe = 0;
};

TEST_F(RepasEleve, LeRegimeDonneLesRepasDesJoursOuverts) {
  S->ModifierRegimeEleve(Eleve, Deux, true);
  EXPECT_EQ(Lire(*B.Base().XiEleve(), Eleve).ScolariteActive.NumeroRegimeEleve, Deux);
  EXPECT_EQ(Semaine(Eleve), Hebdomadaire(cDeux));
  // Days of both meals are never cleaned.
  EXPECT_TRUE(Doubles.Journal().empty());

  S->ModifierRegimeEleve(Eleve, 0, false);
  EXPECT_EQ(Lire(*B.Base().XiEleve(), Eleve).ScolariteActive.NumeroRegimeEleve, 0u);
  EXPECT_EQ(Semaine(Eleve), Hebdomadaire(cAucun));
}

// Withdrawn meals take the forecast meal absences from today on with them:
// a forecast alone goes, a forecast beside another state is only unmarked;
// earlier absences and other pupils' stay.
TEST_F(RepasEleve, LeNettoyageDesAbsencesPrevues) {
  S->ModifierRegimeEleve(Eleve, Deux, false);
  const TypeSetEtatAbsenceRepas prevue{EAR_Prevue}, vide{};
  const uint32_t mercrediProchain = Absence(Eleve, EncodeDate(2027, 1, 20), prevue, vide);
  const uint32_t jeudiEffectif = Absence(Eleve, EncodeDate(2027, 1, 21), {EAR_Prevue, EAR_Effective}, vide);
  const uint32_t lundiPasse = Absence(Eleve, EncodeDate(2027, 1, 11), prevue, vide);
  const uint32_t vendrediDeux = Absence(Eleve, EncodeDate(2027, 1, 15), prevue, prevue);
  const uint32_t aujourdhuiValide = Absence(Eleve, EncodeDate(2027, 1, 13), vide, {EAR_Prevue, EAR_Validee});
  const uint32_t autreEleve = Absence(Autre, EncodeDate(2027, 1, 20), prevue, vide);

  S->ModifierRegimeEleve(Eleve, Externe, true);
  EXPECT_EQ(Semaine(Eleve), Hebdomadaire(cAucun));
  EXPECT_EQ(EtatAbsence(mercrediProchain), "supprimée");
  EXPECT_EQ(EtatAbsence(jeudiEffectif), "[[1],[]]");
  EXPECT_EQ(EtatAbsence(lundiPasse), "[[0],[]]");
  EXPECT_EQ(EtatAbsence(vendrediDeux), "supprimée");
  EXPECT_EQ(EtatAbsence(aujourdhuiValide), "[[],[2]]");
  EXPECT_EQ(EtatAbsence(autreEleve), "[[0],[]]");
  const std::string a = std::to_string(mercrediProchain), j = std::to_string(jeudiEffectif),
                    v = std::to_string(vendrediDeux), t = std::to_string(aujourdhuiValide);
  // Day by day from the first day of the week, midday before evening, the
  // deletions of a day in one call.
  EXPECT_EQ(Doubles.Journal(), (std::vector<std::string>{
                                   "IServiceAbsenceRepas.ModifierGenresRepas(" + t + ",1,[2])",
                                   "IServiceAbsenceRepas.SupprimerTableau([" + a + "],0)",
                                   "IServiceAbsenceRepas.ModifierGenresRepas(" + j + ",0,[1])",
                                   "IServiceAbsenceRepas.ModifierGenresRepas(" + v + ",0,[])",
                                   "IServiceAbsenceRepas.SupprimerTableau([" + v + "],0)",
                               }));
}

TEST_F(RepasEleve, LeSoirRetireGardeLaPrevisionDuMidi) {
  S->ModifierRegimeEleve(Eleve, Deux, false);
  const uint32_t deux = Absence(Eleve, EncodeDate(2027, 1, 15), {EAR_Prevue}, {EAR_Prevue});
  S->ModifierRegimeEleve(Eleve, Midi, true);
  EXPECT_EQ(Semaine(Eleve), Hebdomadaire(cMidi));
  EXPECT_EQ(EtatAbsence(deux), "[[0],[]]");
}

// A meal locked today keeps its absences.
TEST_F(RepasEleve, UnRepasVerrouilleNEstPasNettoye) {
  TypeControleDemiPension controle{};
  controle.Date = EncodeDate(2027, 1, 13);
  controle.Verrouille = {true, false};
  LigneBrute(*B.Base().XiControleDemiPension(), controle);
  const uint32_t midi = Absence(Eleve, EncodeDate(2027, 1, 20), {EAR_Prevue}, {});
  const uint32_t soir = Absence(Eleve, EncodeDate(2027, 1, 21), {}, {EAR_Prevue});
  S->ModifierRegimeEleve(Eleve, Externe, true);
  EXPECT_EQ(EtatAbsence(midi), "[[0],[]]");
  EXPECT_EQ(EtatAbsence(soir), "supprimée");
}

TEST_F(RepasEleve, UnRegimeInexistantEstRefuseAvantToutChangement) {
  const std::string avant = Etat();
  try {
    S->ModifierRegimeEleve(Eleve, cNumeroMort, true);
    ADD_FAILURE() << "aucune exception";
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_EQ(e.Table(), B.Base().XiRegimeEleve());
  }
  EXPECT_EQ(Etat(), avant);
}

// A refusal of the meal-absence service undoes the regime change too.
TEST_F(RepasEleve, UnRefusDuServiceDesAbsencesAnnuleTout) {
  Absence(Eleve, EncodeDate(2027, 1, 20), {EAR_Prevue, EAR_Effective}, {});
  const std::string avant = Etat();
  Doubles.EchouerAuAppel(1, [] { throw EArgumentInvalide(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { S->ModifierRegimeEleve(Eleve, Externe, true); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RepasEleve, LeRegimeDUnJour) {
  // No check that the day is open.
  S->ModifierRegimeQuotidien(Eleve, cSoir, 6, false);
  EXPECT_EQ(Semaine(Eleve)[6], cSoir);
  // Outside the week the day is refused, and nothing changes.
  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierRegimeQuotidien(Eleve, cSoir, 7, false), EArgumentInvalide);
  EXPECT_THROW(S->ModifierRegimeQuotidienTableau({Eleve}, cSoir, 4294967295u, false, OOT_AnnulerSiErreur), Exception);
  EXPECT_EQ(Etat(), avant);
  // The clean-up for that day only.
  const uint32_t mercredi = Absence(Eleve, EncodeDate(2027, 1, 20), {EAR_Prevue}, {});
  const uint32_t jeudi = Absence(Eleve, EncodeDate(2027, 1, 21), {EAR_Prevue}, {});
  S->ModifierRegimeQuotidien(Eleve, cSoir, 2, true);
  EXPECT_EQ(EtatAbsence(mercredi), "supprimée");
  EXPECT_EQ(EtatAbsence(jeudi), "[[0],[]]");
}

TEST_F(RepasEleve, LesFormesTableau) {
  const IPtr<IResultatOperationTableau> regimes =
      Partiel(S->ModifierRegimeTableau({Eleve, Autre}, Midi, false, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(regimes);
  EXPECT_EQ(regimes->NombreReussites(), 2);
  EXPECT_EQ(Semaine(Autre), Hebdomadaire(cMidi));

  const IPtr<IResultatOperationTableau> jours =
      Partiel(S->ModifierRegimeQuotidienTableau({Eleve, Autre}, cDeux, 5, false, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(jours);
  EXPECT_EQ(jours->NombreReussites(), 2);
  EXPECT_EQ(Semaine(Autre)[5], cDeux);
}

// Adding the midday meal changes only the days without it, whatever the
// grid; a pupil who takes it every day is left alone and counts as done.
// Forecast absences are never touched.
TEST_F(RepasEleve, AjouterOuRetirerUnRepasDeLaSemaine) {
  S->ModifierRegimeEleve(Autre, Deux, false);
  S->ModifierRegimeQuotidien(Autre, cMidi, 5, false);
  S->ModifierRegimeQuotidien(Autre, cMidi, 6, false);
  S->ModifierRegimeEleve(Eleve, Externe, false);
  Absence(Eleve, EncodeDate(2027, 1, 20), {EAR_Prevue}, {});
  auto* compteur = new TCompteurModifications(B.Base().XiEleve());
  B.Base().XiEleve()->AjouterHook(compteur);

  const IPtr<IResultatOperationTableau> ajout =
      Partiel(S->ModifierRepasMidiTableau({Autre}, true, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(ajout);
  EXPECT_EQ(ajout->NombreReussites(), 1);
  EXPECT_EQ(compteur->Modifications, 0);

  S->ModifierRepasMidiTableau({Eleve}, true, OOT_AnnulerSiErreur);
  EXPECT_EQ(Semaine(Eleve), TypeRegimeHebdomadaire({cMidi, cMidi, cMidi, cMidi, cMidi, cMidi, cMidi}));
  S->ModifierRepasSoirTableau({Eleve, Autre}, false, OOT_AnnulerSiErreur);
  EXPECT_EQ(Semaine(Autre), TypeRegimeHebdomadaire({cMidi, cMidi, cMidi, cMidi, cMidi, cMidi, cMidi}));
  S->ModifierRepasMidiTableau({Eleve}, false, OOT_AnnulerSiErreur);
  EXPECT_EQ(Semaine(Eleve), Hebdomadaire(cAucun));
  EXPECT_TRUE(Doubles.Journal().empty());
}

}  // namespace ServicesEleveRepasTest
