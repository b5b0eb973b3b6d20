#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Repertoire.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Environnement.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "shell/ApplicationMorvane.h"
#include "shell/RessourcesShell.h"
#include "shell/ServicesApplication.h"
#include "shell/tests/JournauxEvenementsEssai.h"

namespace ApplicationMorvaneTest {

namespace AP = ApplicationPlateforme;

namespace {

std::vector<std::string> gJournal;
std::vector<Chaine> gErreursJournalisees;

void JournalErreurs(const Chaine&, const Chaine& AMessage) { gErreursJournalisees.push_back(AMessage); }

// Records the steps of the template; may fail at start; ends the loop after
// a few passes so that each run is bounded.
class TApplicationEssai : public TApplicationMorvane {
 public:
  enum TPanne { Aucune, Abandon, Erreur, ErreurSansMessage, Autre };
  bool FActionLigneDeCommande = false;
  TPanne FPanneDemarrage = Aucune;
  std::vector<Chaine> FErreursAffichees;
  // Run at start, before the loop is asked to end.
  std::function<void()> FAuDemarrage;

  bool TraiterLigneDeCommande() override {
    gJournal.push_back("ligne");
    return FActionLigneDeCommande;
  }
  void Initialiser() override {
    gJournal.push_back("initialiser");
    TApplicationMorvane::Initialiser();
  }
  void Demarrer() override {
    gJournal.push_back("demarrer");
    switch (FPanneDemarrage) {
      case Abandon: throw EAbort(u"abandon");
      case Erreur: throw Exception(u"échec du démarrage");
      case ErreurSansMessage: throw Exception(Chaine());
      case Autre: throw 42;
      case Aucune: break;
    }
    if (FAuDemarrage) FAuDemarrage();
    AP::Terminate();
  }
  void BoucleDeMessages() override {
    gJournal.push_back("boucle");
    TApplicationMorvane::BoucleDeMessages();
  }
  void Arreter() override {
    gJournal.push_back("arreter");
    TApplicationMorvane::Arreter();
  }
  void AfficherErreur(const Chaine& ATitre, const Chaine& AMessage) override {
    FErreursAffichees.push_back(AMessage);
    TApplicationMorvane::AfficherErreur(ATitre, AMessage);
  }
};

class ApplicationMorvaneEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    gJournal.clear();
    gErreursJournalisees.clear();
    TApplicationMorvane::DefinirJournalErreurs(&JournalErreurs);
  }
  void TearDown() override {
    TApplicationMorvane::DefinirJournalErreurs(nullptr);
    ExecuterFinalisations();
  }
};

using TJ = std::vector<std::string>;

TEST_F(ApplicationMorvaneEssai, OrdreDuGabarit) {
  TApplicationEssai application;
  application.Executer();
  EXPECT_EQ(gJournal, (TJ{"ligne", "initialiser", "demarrer", "boucle", "arreter"}));
  EXPECT_EQ(application.NiveauInitialisation(), 0);
  EXPECT_FALSE(AP::Running());
}

TEST_F(ApplicationMorvaneEssai, ActionDeLigneDeCommandeTermineAussitot) {
  TApplicationEssai application;
  application.FActionLigneDeCommande = true;
  application.Executer();
  EXPECT_EQ(gJournal, (TJ{"ligne"}));
}

TEST_F(ApplicationMorvaneEssai, AbandonSilencieuxEtArretQuandMeme) {
  TApplicationEssai application;
  application.FPanneDemarrage = TApplicationEssai::Abandon;
  application.Executer();
  EXPECT_EQ(gJournal, (TJ{"ligne", "initialiser", "demarrer", "boucle", "arreter"}));
  EXPECT_TRUE(application.FErreursAffichees.empty());
  EXPECT_TRUE(gErreursJournalisees.empty());
}

TEST_F(ApplicationMorvaneEssai, ErreurAfficheeEtJournaliseeAvantArret) {
  TApplicationEssai application;
  application.FPanneDemarrage = TApplicationEssai::Erreur;
  testing::internal::CaptureStderr();
  application.Executer();
  const std::string sortie = testing::internal::GetCapturedStderr();
  EXPECT_EQ(gJournal, (TJ{"ligne", "initialiser", "demarrer", "boucle", "arreter"}));
  EXPECT_EQ(application.FErreursAffichees, (std::vector<Chaine>{u"échec du démarrage"}));
  EXPECT_EQ(gErreursJournalisees, (std::vector<Chaine>{u"échec du démarrage"}));
  EXPECT_NE(sortie.find("échec du démarrage"), std::string::npos);
}

// The windows' boxes, recorded.
std::vector<std::string> gBoites;
void BoiteEssai(bool AErreur, const Chaine& ATitre, const Chaine& AMessage) {
  gBoites.push_back((AErreur ? "erreur " : "message ") + VersUtf8(ATitre) + " " + VersUtf8(AMessage));
}

TEST_F(ApplicationMorvaneEssai, AvecFenetresLesBoitesRemplacentLesSorties) {
  TApplicationEssai application;
  gBoites.clear();
  TApplicationMorvane::DefinirRoutineAfficherFenetre(&BoiteEssai);
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  application.AfficherErreur(u"T", u"panne");
  application.AfficherMessage(u"", u"fait");
  TApplicationMorvane::DefinirRoutineAfficherFenetre(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The error journal still has the error.
  EXPECT_EQ(gErreursJournalisees, (std::vector<Chaine>{u"panne"}));
  EXPECT_EQ(gBoites, (TJ{"erreur T panne", "message  fait"}));
  // Without windows again: the standard streams.
  testing::internal::CaptureStdout();
  application.AfficherMessage(u"", u"fait");
  EXPECT_NE(testing::internal::GetCapturedStdout().find("fait"), std::string::npos);
}

TEST_F(ApplicationMorvaneEssai, ErreurSansMessageNAfficheRien) {
  TApplicationEssai application;
  application.FPanneDemarrage = TApplicationEssai::ErreurSansMessage;
  application.Executer();
  EXPECT_TRUE(application.FErreursAffichees.empty());
  EXPECT_EQ(gJournal.back(), "arreter");
}

TEST_F(ApplicationMorvaneEssai, AutrePanneSauteLaBoucleMaisArrete) {
  TApplicationEssai application;
  application.FPanneDemarrage = TApplicationEssai::Autre;
  application.Executer();
  EXPECT_EQ(gJournal, (TJ{"ligne", "initialiser", "demarrer", "arreter"}));
  EXPECT_EQ(application.NiveauInitialisation(), 0);
}

struct Abonne {
  int Appels = 0;
  int Fermetures = 0;
  void SurPassage(TObject*) {
    ++Appels;
    throw Exception(u"abonné en panne");
  }
  void SurFermeture() { ++Fermetures; }
};

TEST_F(ApplicationMorvaneEssai, PremierPassageUneSeuleFoisMemeSiAbonneLeve) {
  TApplicationEssai application;
  Abonne abonne;
  application.SurPremierPassage().Add(TNotifyEvent(&abonne, &Abonne::SurPassage));
  application.GestionnaireEvenements().Event<TNotifFermetureApplication>().Add(
      TNotifFermetureApplication(&abonne, &Abonne::SurFermeture));
  application.FPanneDemarrage = TApplicationEssai::Abandon;  // no Terminate from Demarrer
  // Several passes before the quit request is reached.
  application.Initialiser();
  for (int i = 0; i < 3; ++i) PosterSurThreadPrincipal([] {});
  AP::Terminate();
  testing::internal::CaptureStderr();
  application.BoucleDeMessages();
  const std::string sortie = testing::internal::GetCapturedStderr();
  application.Arreter();
  EXPECT_EQ(abonne.Appels, 1);
  EXPECT_EQ(abonne.Fermetures, 1);
  EXPECT_NE(sortie.find("abonné en panne"), std::string::npos);  // the loop's handler showed it
}

// A service that counts its runs and ends the loop after a few.
class TServiceCompteur : public TServiceMorvane {
 public:
  explicit TServiceCompteur(int ALimite) : TServiceMorvane(u"compteur", nullptr, true), FLimite(ALimite) {}
  int FPassages = 0;

 protected:
  void Executer(IPtr<IErreur>&) override {
    if (++FPassages == FLimite) AP::Terminate();
  }

 private:
  int FLimite;
};

TEST_F(ApplicationMorvaneEssai, BoucleInvoqueLesServicesPuisLesArrete) {
  auto* defaut = new TServiceCompteur(3);
  auto* idle = new TServiceCompteur(1000);
  const IPtr<IServiceMorvane> sd(defaut), si(idle);
  TServicesApplication::Ajouter(sd, TServicesApplication::S_Defaut, TServicesApplication::PS_1, true);
  TServicesApplication::Ajouter(si, TServicesApplication::S_OnIdle, TServicesApplication::PS_1, true);
  TApplicationMorvane application;
  int supplementaire = 0;
  struct S {
    int* N;
    void Idle(TObject*, bool&) { ++*N; }
  } s{&supplementaire};
  application.SetOnIdleSupplementaire(TIdleEvent(&s, &S::Idle));
  application.Initialiser();
  application.BoucleDeMessages();
  // The S_Defaut service ran until it asked to quit, then once more at the end.
  EXPECT_GE(defaut->FPassages, 4);
  EXPECT_GE(idle->FPassages, 1);
  EXPECT_EQ(supplementaire, idle->FPassages);
  EXPECT_FALSE(sd->GetServiceActif());
  EXPECT_FALSE(si->GetServiceActif());
  application.Arreter();
}

TEST_F(ApplicationMorvaneEssai, IdleInactifNeFaitRien) {
  auto* idle = new TServiceCompteur(1000);
  const IPtr<IServiceMorvane> si(idle);
  TServicesApplication::Ajouter(si, TServicesApplication::S_OnIdle, TServicesApplication::PS_1, true);
  int precedent = 0;
  AP::SetOnIdle([&](bool&) { ++precedent; });
  TApplicationMorvane application;
  application.SetIdleActif(false);
  application.Initialiser();
  bool fait = true;
  AP::OnIdle()(fait);
  EXPECT_EQ(idle->FPassages, 0);
  EXPECT_EQ(precedent, 0);
  application.SetIdleActif(true);
  AP::OnIdle()(fait);
  EXPECT_EQ(idle->FPassages, 1);
  EXPECT_EQ(precedent, 1);
  application.Arreter();
  EXPECT_FALSE(AP::OnIdle());
}

TEST_F(ApplicationMorvaneEssai, InitialisationsImbriqueesNeFontQueCompter) {
  TApplicationMorvane application;
  application.Initialiser();
  application.Initialiser();
  EXPECT_EQ(application.NiveauInitialisation(), 2);
  application.Arreter();
  EXPECT_TRUE(static_cast<bool>(AP::OnIdle()));  // the real stop waits for the last
  application.Arreter();
  EXPECT_FALSE(AP::OnIdle());
}

TEST_F(ApplicationMorvaneEssai, ApplicationNonInitialisee) {
  try {
    ApplicationMorvane::Application();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Morvane Kelsa : Application non initialisée");
  }
  auto* premiere = new TApplicationMorvane();
  TApplicationMorvane seconde;
  EXPECT_TRUE(TInstanceApplicationMorvane::Enregistrer(premiere));
  EXPECT_FALSE(TInstanceApplicationMorvane::Enregistrer(&seconde));
  EXPECT_EQ(&ApplicationMorvane::Application(), premiere);
  // Freed by the finalisers in TearDown.
}

TEST_F(ApplicationMorvaneEssai, RepertoireDonnees) {
  TApplicationMorvane application;
  ::unsetenv("APPDATA");
  EXPECT_EQ(application.RepertoireDonnees(), DisqueVolumeInformations::RepertoireApplication());
  const std::string racine = VersUtf8(RepertoireTemporaireSysteme() + u"essai-appdata-" + GUIDToString(NouveauGUID()));
  ::setenv("APPDATA", racine.c_str(), 1);
  const Chaine attendu =
      DepuisUtf8(racine) + u"/MorvaneKelsa/" + application.NomApplication() + u"-21-TApplicationMorvane/";
  EXPECT_EQ(application.RepertoireDonnees(), attendu);
  EXPECT_TRUE(TDirectory::Exists(attendu));
  ::unsetenv("APPDATA");
  TDirectory::Delete(DepuisUtf8(racine), true);
}

}  // namespace

namespace {

bool gInstallationReussie = false;
bool gSwitchCourt = false;
bool Installer() { return gInstallationReussie; }
bool Desinstaller() { return gInstallationReussie; }
bool Switch(const Chaine&) { return gSwitchCourt; }

class TApplicationMessages : public TApplicationMorvane {
 public:
  std::vector<Chaine> FMessages;
  void AfficherMessage(const Chaine&, const Chaine& AMessage) override { FMessages.push_back(AMessage); }
};

TEST_F(ApplicationMorvaneEssai, InstallationDuServiceRapportee) {
  TCrochetsServiceNT crochets;
  crochets.Installer = &Installer;
  crochets.Desinstaller = &Desinstaller;
  crochets.SwitchPresent = &Switch;
  TApplicationMorvane::DefinirCrochetsServiceNT(crochets);
  TApplicationMessages application;
  gInstallationReussie = true;
  gSwitchCourt = false;
  application.InstallerServiceNT(u"VIRAMEL");
  application.DesinstallerServiceNT(u"VIRAMEL");
  gInstallationReussie = false;
  application.InstallerServiceNT(u"VIRAMEL");
  gSwitchCourt = true;
  application.InstallerServiceNT(u"VIRAMEL");
  EXPECT_EQ(application.FMessages,
            (std::vector<Chaine>{u"Au prochain démarrage de l'ordinateur VIRAMEL sera exécuté comme un service Windows.",
                                 u"Au prochain démarrage de l'ordinateur VIRAMEL ne sera plus exécuté comme un service "
                                 u"Windows.",
                                 u"Veuillez renouveler l'opération plus tard."}));
  TApplicationMorvane::DefinirCrochetsServiceNT(TCrochetsServiceNT{});
}

}  // namespace

namespace {

std::vector<std::string> gService;
bool EnService() { return true; }
void DemarrerService() { gService.push_back("demarrer"); }
void ArreterService() { gService.push_back("arreter"); }
void ArreterThread() { gService.push_back("thread"); }
void EffacerDescription() { gService.push_back("description"); }

TEST_F(ApplicationMorvaneEssai, ServiceSuitLaVieDeLApplication) {
  TCrochetsServiceNT crochets;
  crochets.EstLance = &EnService;
  crochets.Demarrer = &DemarrerService;
  crochets.Arreter = &ArreterService;
  crochets.ArreterThreadService = &ArreterThread;
  crochets.EffacerDescription = &EffacerDescription;
  TApplicationMorvane::DefinirCrochetsServiceNT(crochets);
  gService.clear();
  {
    TApplicationEssai application;
    EXPECT_TRUE(application.EstLanceEnServiceNT());
    application.Executer();
  }
  TApplicationMorvane::DefinirCrochetsServiceNT(TCrochetsServiceNT{});
  EXPECT_EQ(gService, (TJ{"demarrer", "arreter", "description", "thread"}));
}

// Whether the start failed, which the program's exit status says: any way
// out of Initialiser or Demarrer but the normal one is a failure.
TEST_F(ApplicationMorvaneEssai, DemarrageEchoueSelonSaFin) {
  struct Cas {
    const char* nom;
    TApplicationEssai::TPanne panne;
    bool actionLigneDeCommande;
    bool echoue;
  };
  const Cas cas[] = {
      {"démarrage complet", TApplicationEssai::Aucune, false, false},
      {"action de la ligne de commande", TApplicationEssai::Aucune, true, false},
      {"abandon", TApplicationEssai::Abandon, false, true},
      {"erreur", TApplicationEssai::Erreur, false, true},
      {"erreur sans message", TApplicationEssai::ErreurSansMessage, false, true},
      {"autre panne", TApplicationEssai::Autre, false, true},
  };
  for (const Cas& c : cas) {
    TApplicationEssai application;
    application.FPanneDemarrage = c.panne;
    application.FActionLigneDeCommande = c.actionLigneDeCommande;
    testing::internal::CaptureStderr();
    application.Executer();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(application.DemarrageEchoue(), c.echoue) << c.nom;
  }
}

// The end of the session (SIGHUP) neither stops the program nor passes in
// silence: it is written to the event journal.
TEST_F(ApplicationMorvaneEssai, FinDeSessionJournaliseeEtIgnoree) {
  TJournauxEvenementsRemplaces journaux;
  TApplicationEssai application;
  bool journalisee = false;
  application.FAuDemarrage = [&] {
    ASSERT_EQ(std::raise(SIGHUP), 0);
    journalisee = TraiterMessagesJusqua([&] { return !journaux.Evenements().empty(); }, std::chrono::seconds(20));
    EXPECT_FALSE(AP::Terminated());
  };
  application.Executer();
  ASSERT_TRUE(journalisee);
  ASSERT_EQ(journaux.Evenements().size(), 1u);
  const TEvenementEssai& evenement = journaux.Evenements()[0];
  EXPECT_EQ(evenement.Categorie, LoadResString(ConstJournalEvenements_RS_IdAnalyse));
  EXPECT_EQ(evenement.Priorite, LoadResString(I_JournalEvenements_RS_PrioriteInfo));
  EXPECT_EQ(VersUtf8(evenement.Description), "Fin de session");
  EXPECT_EQ(VersUtf8(evenement.Detail).rfind("Signal SIGHUP reçu et ignoré : le programme continue.", 0), 0u);
  EXPECT_FALSE(application.DemarrageEchoue());
  EXPECT_EQ(gJournal, (TJ{"ligne", "initialiser", "demarrer", "boucle", "arreter"}));
}

}  // namespace

}  // namespace ApplicationMorvaneTest
