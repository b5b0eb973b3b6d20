// The connection state machine: one transition per idle pass, the queue that
// drops only consecutive duplicates, states found by class or derived class,
// pause and stop, exceptions of the states' handlers, the trace lines, and
// the idle step run as an application service.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/TraceSimple.h"
#include "link/MachineAEtatsClient.h"
#include "link/tests/AidesReseau.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "shell/MkRegistre.h"
#include "shell/ServicesApplication.h"

namespace MachineAEtatsClientTest {

// What the states did, in order: "A+" arrival (with the state left), "A-"
// departure (with the state arriving), "A." idle.
std::vector<std::string> gJournal;
bool gLeverArrivee = false;
bool gLeverDepart = false;
bool gLeverIdle = false;

std::string Nom(const TEtatConnexionClient* AEtat) { return AEtat ? VersUtf8(AEtat->ClassName()) : "nil"; }

class TEtatEssaiA : public TEtatConnexionClient {
  MK_CLASSE(TEtatEssaiA);

 public:
  void SurDepart(TEtatConnexionClient* aNouvelEtat) override {
    gJournal.push_back(Nom(this) + "-" + Nom(aNouvelEtat));
    if (gLeverDepart) throw Exception(u"départ refusé");
  }
  void SurArrivee(TEtatConnexionClient* aAncienEtat) override {
    gJournal.push_back(Nom(this) + "+" + Nom(aAncienEtat));
    if (gLeverArrivee) throw std::runtime_error("arrivée refusée");
  }
  void SurIdle(bool& aDone) override {
    gJournal.push_back(Nom(this) + ".");
    if (gLeverIdle) throw Exception(u"idle refusé");
    aDone = true;
  }
};
MK_DEFINIR_CLASSE(TEtatEssaiA, TEtatConnexionClient, nullptr)

class TEtatEssaiB : public TEtatEssaiA {
  MK_CLASSE(TEtatEssaiB);
};
MK_DEFINIR_CLASSE(TEtatEssaiB, TEtatEssaiA, nullptr)

class TEtatEssaiC : public TEtatEssaiA {
  MK_CLASSE(TEtatEssaiC);
};
MK_DEFINIR_CLASSE(TEtatEssaiC, TEtatEssaiA, nullptr)

// Derived from C: the machine answers it when C is asked for.
class TEtatEssaiProgrammeC : public TEtatEssaiC {
  MK_CLASSE(TEtatEssaiProgrammeC);
};
MK_DEFINIR_CLASSE(TEtatEssaiProgrammeC, TEtatEssaiC, nullptr)

class TMachineEssai : public TMachineAEtatsClient {
 public:
  TEtatEssaiA* A() { return Etat<TEtatEssaiA>(); }
  TEtatEssaiB* B() { return Etat<TEtatEssaiB>(); }
  TEtatEssaiC* C() { return Etat<TEtatEssaiC>(); }

 protected:
  void CreerEtats() override {
    // A first: asking for A's class must not answer B or C, which derive
    // from it, nor the other way round.
    AjouterEtat(new TEtatEssaiA());
    AjouterEtat(new TEtatEssaiB());
    AjouterEtat(new TEtatEssaiProgrammeC());
  }
};

class MachineAEtatsClient : public ::testing::Test {
 protected:
  void SetUp() override {
    gJournal.clear();
    gLeverArrivee = gLeverDepart = gLeverIdle = false;
    FMachine = IPtr<TMachineEssai>(new TMachineEssai());
    FMachine->AfterConstruction();
  }
  void TearDown() override {
    FMachine->Arreter();
    FMachine.reset();
  }
  // One idle pass; answers Done.
  bool Passe() {
    bool fini = true;
    FMachine->SurIdle(fini);
    return fini;
  }

  IPtr<TMachineEssai> FMachine;
};

TEST_F(MachineAEtatsClient, EtatParClasseOuClasseDerivee) {
  EXPECT_EQ(Nom(FMachine->A()), "TEtatEssaiA");
  EXPECT_EQ(Nom(FMachine->B()), "TEtatEssaiB");
  EXPECT_EQ(Nom(FMachine->C()), "TEtatEssaiProgrammeC");
  EXPECT_EQ(FMachine->Etat(TEtatEssaiProgrammeC::StaticClass()), FMachine->C());
  EXPECT_EQ(FMachine->Etat(TEtatConnexionClient::StaticClass()), FMachine->A());
  EXPECT_EQ(FMachine->Etats().size(), 3u);
}

TEST_F(MachineAEtatsClient, LaFileNeGardeQueLesDoublonsNonConsecutifs) {
  FMachine->PasserA(FMachine->A());
  FMachine->PasserA(FMachine->A());
  EXPECT_EQ(FMachine->EtatsEnAttente().size(), 1u);
  FMachine->PasserA(FMachine->B());
  FMachine->PasserA(FMachine->A());
  ASSERT_EQ(FMachine->EtatsEnAttente().size(), 3u);
  EXPECT_EQ(FMachine->EtatsEnAttente()[2], FMachine->A());
  FMachine->PasserA(nullptr);
  EXPECT_EQ(FMachine->EtatsEnAttente().size(), 3u);
}

TEST_F(MachineAEtatsClient, UneTransitionParPasse) {
  FMachine->Demarrer(FMachine->A());
  // Queued by one command before the first pass: A, then B, C.
  FMachine->PasserA(FMachine->B());
  FMachine->PasserA(FMachine->C());
  EXPECT_EQ(FMachine->EtatCourant(), nullptr);
  EXPECT_FALSE(Passe());
  EXPECT_EQ(FMachine->EtatCourant(), FMachine->A());
  EXPECT_FALSE(Passe());
  EXPECT_EQ(FMachine->EtatCourant(), FMachine->B());
  EXPECT_FALSE(Passe());
  EXPECT_EQ(FMachine->EtatCourant(), FMachine->C());
  // Nothing queued: the current state's idle work, which says Done.
  EXPECT_TRUE(Passe());
  EXPECT_EQ(gJournal, (std::vector<std::string>{"TEtatEssaiA+nil", "TEtatEssaiA-TEtatEssaiB", "TEtatEssaiB+TEtatEssaiA",
                                                "TEtatEssaiB-TEtatEssaiProgrammeC", "TEtatEssaiProgrammeC+TEtatEssaiB",
                                                "TEtatEssaiProgrammeC."}));
}

TEST_F(MachineAEtatsClient, ArretEtMarche) {
  bool fini = true;
  // Not started: nothing, Done kept.
  FMachine->PasserA(FMachine->A());
  fini = false;
  FMachine->SurIdle(fini);
  EXPECT_FALSE(fini);
  EXPECT_EQ(FMachine->EtatCourant(), nullptr);
  EXPECT_FALSE(FMachine->EffectuerTransition());
  for (auto operation : {&TMachineAEtatsClient::Suspendre, &TMachineAEtatsClient::Reprendre}) {
    try {
      (FMachine.get()->*operation)();
      ADD_FAILURE() << "pas d'exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Machine à états non démarrée !!");
    }
  }
  FMachine->Demarrer(FMachine->B());
  try {
    FMachine->Demarrer(FMachine->B());
    ADD_FAILURE() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Machine à états déjà en marche !!");
  }
  // The state queued before the start comes first.
  EXPECT_FALSE(Passe());
  EXPECT_EQ(FMachine->EtatCourant(), FMachine->A());
}

TEST_F(MachineAEtatsClient, ArretAvantLaPremierePasseSansSurDepart) {
  FMachine->Demarrer(FMachine->A());
  FMachine->Arreter();
  EXPECT_TRUE(gJournal.empty());
  EXPECT_FALSE(FMachine->EnMarche());
  // The queue stays; a new start queues its state after it.
  FMachine->Demarrer(FMachine->B());
  EXPECT_EQ(FMachine->EtatsEnAttente().size(), 2u);
  EXPECT_FALSE(Passe());
  FMachine->Arreter();
  EXPECT_EQ(gJournal, (std::vector<std::string>{"TEtatEssaiA+nil", "TEtatEssaiA-nil"}));
}

TEST_F(MachineAEtatsClient, PauseEtReprise) {
  FMachine->Demarrer(FMachine->A());
  EXPECT_FALSE(Passe());
  FMachine->Suspendre();
  FMachine->PasserA(FMachine->B());
  FMachine->PasserA(FMachine->C());
  gJournal.clear();
  bool fini = false;
  FMachine->SurIdle(fini);
  EXPECT_FALSE(fini);
  EXPECT_TRUE(gJournal.empty());
  EXPECT_EQ(FMachine->EtatCourant(), FMachine->A());
  EXPECT_EQ(FMachine->EtatsEnAttente().size(), 2u);
  FMachine->Reprendre();
  EXPECT_FALSE(Passe());
  EXPECT_EQ(FMachine->EtatCourant(), FMachine->B());
  EXPECT_FALSE(Passe());
  EXPECT_EQ(FMachine->EtatCourant(), FMachine->C());
}

TEST_F(MachineAEtatsClient, ExceptionsDesTransitionsJournalisees) {
  AidesReseau::TJournauxReseauInscrits journaux;
  FMachine->Demarrer(FMachine->A());
  gLeverArrivee = true;
  EXPECT_FALSE(Passe());
  EXPECT_EQ(FMachine->EtatCourant(), FMachine->A());
  gLeverArrivee = false;
  gLeverDepart = true;
  FMachine->PasserA(FMachine->B());
  EXPECT_FALSE(Passe());
  EXPECT_EQ(FMachine->EtatCourant(), FMachine->B());
  // B arrived although A's departure raised.
  EXPECT_EQ(gJournal.back(), "TEtatEssaiB+TEtatEssaiA");
  ASSERT_EQ(journaux.Journaux->Lignes.size(), 2u);
  EXPECT_NE(journaux.Journaux->Lignes[0].find(u"SurArrivee de l'état \"TEtatEssaiA\""), Chaine::npos)
      << VersUtf8(journaux.Journaux->Lignes[0]);
  EXPECT_NE(journaux.Journaux->Lignes[0].find(u"arrivée refusée"), Chaine::npos);
  EXPECT_NE(journaux.Journaux->Lignes[1].find(u"SurDepart de l'état \"TEtatEssaiA\""), Chaine::npos);
  EXPECT_NE(journaux.Journaux->Lignes[1].find(u"départ refusé"), Chaine::npos);
  gLeverDepart = false;
}

TEST_F(MachineAEtatsClient, ExceptionDeSurIdlePropagee) {
  FMachine->Demarrer(FMachine->A());
  EXPECT_FALSE(Passe());
  gLeverIdle = true;
  EXPECT_THROW(Passe(), Exception);
  gLeverIdle = false;
}

TEST_F(MachineAEtatsClient, PasseDIdleServiceDeLApplication) {
  FMachine->Demarrer(FMachine->A());
  TServicesApplication::Invoquer(TServicesApplication::S_OnIdle);
  EXPECT_EQ(FMachine->EtatCourant(), FMachine->A());
  FMachine->PasserA(FMachine->B());
  FMachine->Arreter();
  // Stopped: its service is gone from the idle pass.
  TServicesApplication::Invoquer(TServicesApplication::S_OnIdle);
  EXPECT_EQ(FMachine->EtatCourant(), FMachine->A());
}

std::vector<std::string> LignesSansDate(const Chaine& AFichier) {
  std::ifstream flux(VersUtf8(AFichier), std::ios::binary);
  std::vector<std::string> lignes;
  for (std::string ligne; std::getline(flux, ligne);) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    // "dd/mm/yyyy hh:nn:ss:zzz : "
    lignes.push_back(ligne.size() > 26 ? ligne.substr(26) : ligne);
  }
  return lignes;
}

TEST(MachineAEtatsClientTrace, LignesExactes) {
  MkRegistre::TRegistre registre(u"Software\\Morvane Kelsa\\Traces");
  registre.EcrireMachineClefInt(u"EtatsClient", 1);
  gJournal.clear();
  Chaine fichier;
  {
    IPtr<TMachineEssai> machine(new TMachineEssai());
    TTraceSimple* trace = TTraceSimple::Trouver(u"TraceMachineAEtats");
    ASSERT_NE(trace, nullptr);
    fichier = trace->GetNomFichier();
    EXPECT_EQ(trace->NiveauActivation(), 1);
    machine->AfterConstruction();
    machine->Demarrer(machine->A());
    machine->PasserA(machine->B());
    machine->PasserA(machine->B());
    bool fini = true;
    machine->SurIdle(fini);
    machine->SurIdle(fini);
    machine->Arreter();
  }
  registre.EcrireMachineClefInt(u"EtatsClient", 0);
  const Chaine fin = u"/mk_link_tests.MachineAEtats.Traces";
  ASSERT_GE(fichier.size(), fin.size());
  EXPECT_EQ(fichier.substr(fichier.size() - fin.size()), fin);
  std::vector<std::string> lignes = LignesSansDate(fichier);
  // Earlier runs may have left lines: the last run starts at the last
  // activation line.
  size_t debut = 0;
  for (size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i] == "Trace activée (1).") debut = i;
  lignes.erase(lignes.begin(), lignes.begin() + static_cast<std::ptrdiff_t>(debut));
  EXPECT_EQ(lignes, (std::vector<std::string>{
                        "Trace activée (1).",
                        "Traces des changements d'état :",
                        "Ajout d'un nouvel état (TEtatEssaiA). Pile : [TEtatEssaiA]",
                        "Démarrage de la machine à états sur l'état \"TEtatEssaiA\"",
                        "Ajout d'un nouvel état (TEtatEssaiB). Pile : [TEtatEssaiA, TEtatEssaiB]",
                        "Transition de l'état \"\" à l'état \"TEtatEssaiA\"",
                        "Transition de l'état \"TEtatEssaiA\" à l'état \"TEtatEssaiB\"",
                        "Trace désactivée.",
                    }));
  TTraceSimple::Effacer(u"TraceMachineAEtats");
}

}  // namespace MachineAEtatsClientTest
