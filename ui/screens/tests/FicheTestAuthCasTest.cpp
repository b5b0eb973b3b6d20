// The CAS test window: its controls, the browser missing, the trace of each
// navigation, the substitution, the browser check and the closing, over a
// stand-in for chromium that speaks its protocol on the pipe
// (faux_chromium.py), and once over the real chromium and the real test
// listener.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "link/MessagesAvecDelai.h"
#include "platform/BoucleMessages.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/NavigateurChromium.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "platform/tests/PortLibreEssai.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinMemo.h"
#include "ui/kit/tests/KitEssai.h"
#include "ui/screens/FicheTestAuthCas.h"
#include "ui/screens/tests/BoitesEnregistrees.h"
#include "web/ClientCasViramel.h"
#include "web/ParamAuthCas.h"
#include "web/ServeurHttpClientCas.h"

namespace FicheTestAuthCasTest {

using namespace std::chrono_literals;
namespace S = SimulationSaisie;
namespace fs = std::filesystem;

constexpr char16_t kBase[] = u"/viramel.net/cas";

using BoitesEnregistrees::GMessages;

std::string Source(const std::string& AChemin) {
  return (fs::path(DossierSourcesEssai()) / AChemin).string();
}

class FicheTestAuthCas : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    FRoutine = BoitesEnregistrees::Installer();
    char modele[] = "/tmp/fiche-test-cas-XXXXXX";
    FDossier = mkdtemp(modele);
    setenv("FAUX_CHROMIUM_ARGUMENTS", (FDossier + "/arguments").c_str(), 1);
    setenv("FAUX_CHROMIUM_REPONSES", (FDossier + "/reponses").c_str(), 1);
    unsetenv("FAUX_CHROMIUM_AGENT");
    unsetenv("FAUX_CHROMIUM_COOKIES");
    TFicheTestAuthCas::DefinirNavigateur(Source("ui/screens/tests/faux_chromium.py"), {});
    FPort = PortLibreEssai();
    TypeParamAuthCas p;
    Type_ParamAuthCas::CompleterParametres(p, kBase);
    p.ActiverAuth = true;
    p.UrlServeurCas = u"https://127.0.0.1:9/cas";
    p.Https = false;
    p.PortIp = FPort;
    p.ParamUrlBase = kBase;
    p.UrlClientCas = u"http://127.0.0.1:" + IntToStr(static_cast<int32_t>(FPort)) + kBase;
    p.UrlClientCasExplicite = true;
    FClient = std::make_unique<TClientCasViramel>(p, nullptr, nullptr);
  }
  void TearDown() override {
    FFiche.reset();
    FClient.reset();
    TFicheTestAuthCas::DefinirNavigateur("", {});
    unsetenv("FAUX_CHROMIUM_ARGUMENTS");
    unsetenv("FAUX_CHROMIUM_REPONSES");
    unsetenv("FAUX_CHROMIUM_AGENT");
    unsetenv("FAUX_CHROMIUM_COOKIES");
    fs::remove_all(FDossier);
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = FRoutine;
    KitEssai::TEssaiFenetres::TearDown();
  }

  std::string Accueil() const { return VersUtf8(FClient->ParamAuthCas().UrlClientCas) + "/accueil/"; }
  TFicheTestAuthCas& Ouvrir(const Chaine& APrefixe = Chaine(), const Chaine& ARemplacement = Chaine()) {
    FFiche = TFicheTestAuthCas::Nouvelle();
    FFiche->SetClientCas(FClient.get());
    if (!APrefixe.empty()) FFiche->SetSubstitution(APrefixe, ARemplacement);
    FFiche->Show();
    return *FFiche;
  }
  // The methods the stand-in browser has answered, a line each.
  std::string Reponses() const {
    std::ifstream fichier(FDossier + "/reponses");
    return std::string(std::istreambuf_iterator<char>(fichier), {});
  }
  std::vector<std::string> Lignes() const {
    std::vector<std::string> lignes;
    std::istringstream texte(VersUtf8(FFiche->Journal()->Text()));
    std::string ligne;
    while (std::getline(texte, ligne))
      if (!ligne.empty()) lignes.push_back(ligne);
    return lignes;
  }
  // Runs the loop, with the listener's idle pass, until ACondition holds.
  bool Attendre(const std::function<bool()>& ACondition, std::chrono::milliseconds ADelai = 20s) {
    const auto echeance = std::chrono::steady_clock::now() + ADelai;
    while (std::chrono::steady_clock::now() < echeance) {
      if (ACondition()) return true;
      if (FFiche && FFiche->ServeurTest()) {
        IPtr<IErreur> erreur;
        FFiche->ServeurTest()->Invoquer(erreur);
      }
      TraiterMessagesJusqua([] { return false; }, 10ms);
    }
    return ACondition();
  }
  bool AttendreLigne(const std::string& ADebut) {
    return Attendre([&] {
      for (const std::string& ligne : Lignes())
        if (ligne.starts_with(ADebut)) return true;
      return false;
    });
  }
  std::vector<std::string> Arguments() const {
    std::ifstream fichier(FDossier + "/arguments");
    std::vector<std::string> arguments;
    std::string ligne;
    while (std::getline(fichier, ligne)) arguments.push_back(ligne);
    return arguments;
  }

  MKMessagesAvecDelai::TRoutineAfficherMessageNCheckBox FRoutine = nullptr;
  std::string FDossier;
  uint16_t FPort = 0;
  std::unique_ptr<TClientCasViramel> FClient;
  std::unique_ptr<TFicheTestAuthCas> FFiche;
};

TEST_F(FicheTestAuthCas, ControlesEtFermer) {
  TFicheTestAuthCas& fiche = Ouvrir();
  EXPECT_EQ(VersUtf8(fiche.Caption()), "Test d'authentification par un serveur CAS");
  EXPECT_EQ(VersUtf8(fiche.BtnAccueil()->Caption()), "Accueil");
  EXPECT_EQ(VersUtf8(fiche.BtnFermer()->Caption()), "Fermer");
  EXPECT_TRUE(fiche.Journal()->ReadOnly());
  EXPECT_GT(fiche.BtnFermer()->Left(), fiche.BtnAccueil()->Left());
  ASSERT_TRUE(Attendre([&] { return fiche.Navigateur() && fiche.Navigateur()->Pilote().Pret(); }));
  ASSERT_NE(fiche.ServeurTest(), nullptr);
  EXPECT_EQ(VersUtf8(fiche.ServeurTest()->PrefixeUrl()),
            "http://+:" + std::to_string(FPort) + "/viramel.net/cas/");
  // The browser: the pipe, a profile of its own, its own window on a blank
  // page.
  const std::vector<std::string> arguments = Arguments();
  const std::string profil = fiche.Navigateur()->DossierProfil();
  EXPECT_TRUE(fs::is_directory(profil));
  for (const std::string& attendu : {std::string("--remote-debugging-pipe"), "--user-data-dir=" + profil,
                                     std::string("--app=data:text/html,")})
    EXPECT_NE(std::find(arguments.begin(), arguments.end(), attendu), arguments.end()) << attendu;
  const int pid = fiche.Navigateur()->Pid();
  S::Cliquer(*fiche.BtnFermer(), 5, 5);
  EXPECT_EQ(fiche.ModalResult(), mrOk);
  // Shown modally, the result closes the window; here it is closed.
  fiche.Close();
  EXPECT_EQ(fiche.Navigateur(), nullptr) << "closing ends the browser";
  EXPECT_FALSE(fs::exists(profil)) << "and removes its profile";
  EXPECT_NE(kill(pid, 0), 0);
  EXPECT_TRUE(GMessages.empty());
}

TEST_F(FicheTestAuthCas, SansChromium) {
  TFicheTestAuthCas::DefinirNavigateur("/chemin/qui/n/existe/pas/chromium", {});
  TFicheTestAuthCas& fiche = Ouvrir();
  ASSERT_TRUE(Attendre([&] { return fiche.ModalResult() != mrNone; }));
  EXPECT_EQ(fiche.ModalResult(), mrCancel);
  ASSERT_EQ(GMessages.size(), 1u);
  EXPECT_NE(GMessages[0].find("Chromium"), std::string::npos) << GMessages[0];
  EXPECT_EQ(fiche.Navigateur(), nullptr);
}

TEST_F(FicheTestAuthCas, PortDeLEcouteDejaPris) {
  // Another program listens on the callback's port.
  const int autre = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(autre, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_ANY);
  adresse.sin_port = htons(FPort);
  ASSERT_EQ(bind(autre, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
  ASSERT_EQ(listen(autre, 1), 0);
  TFicheTestAuthCas& fiche = Ouvrir();
  // The listener's end comes in its idle pass: shown, not raised.
  EXPECT_TRUE(Attendre([&] { return fiche.ModalResult() != mrNone; }));
  EXPECT_EQ(fiche.ModalResult(), mrCancel);
  EXPECT_EQ(GMessages.size(), 1u);
  close(autre);
}

TEST_F(FicheTestAuthCas, TraceDesNavigations) {
  setenv("FAUX_CHROMIUM_AGENT", "Mozilla/5.0 (X11; Linux x86_64) Chrome/156.0", 1);
  TFicheTestAuthCas& fiche = Ouvrir();
  ASSERT_TRUE(AttendreLigne("Version du navigateur"));
  // "Page d'accueil" again, then a page that cannot be reached.
  S::Cliquer(*fiche.BtnAccueil(), 5, 5);
  ASSERT_TRUE(Attendre([&] { return Lignes().size() >= 5; }));
  fiche.Navigateur()->Pilote().Naviguer("http://127.0.0.1:9/erreur");
  ASSERT_TRUE(AttendreLigne("== Erreur"));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{
                          ">> Début du chargement de " + Accueil(),
                          "<< Fin du chargement de " + Accueil(),
                          "Version du navigateur : Mozilla/5.0 (X11; Linux x86_64) Chrome/156.0",
                          ">> Début du chargement de " + Accueil(),
                          "<< Fin du chargement de " + Accueil(),
                          ">> Début du chargement de http://127.0.0.1:9/erreur",
                          "== Erreur au chargement de http://127.0.0.1:9/erreur : net::ERR_CONNECTION_REFUSED (FFFFFF9A)",
                      }));
  // A load still in progress when the next request comes: a redirection.
  fiche.Navigateur()->Pilote().Naviguer("http://127.0.0.1:9/suite");
  ASSERT_TRUE(AttendreLigne("== Redirection vers http://127.0.0.1:9/suite"));
  EXPECT_TRUE(GMessages.empty());
  EXPECT_EQ(fiche.ModalResult(), mrNone);
}

TEST_F(FicheTestAuthCas, Substitution) {
  const Chaine prefixe = FClient->ParamAuthCas().UrlClientCas;
  Ouvrir(prefixe, u"http://127.0.0.1:9/remplacee");
  ASSERT_TRUE(AttendreLigne("<< Fin du chargement de http://127.0.0.1:9/remplacee/accueil/"));
  const std::vector<std::string> lignes = Lignes();
  ASSERT_GE(lignes.size(), 3u);
  EXPECT_EQ(lignes[0], "-- Usurpation de " + Accueil());
  EXPECT_EQ(lignes[1], ">> Début du chargement de http://127.0.0.1:9/remplacee/accueil/");
  // The request it stopped is no error of the page.
  for (const std::string& ligne : lignes) EXPECT_FALSE(ligne.starts_with("== Erreur")) << ligne;
  // The same prefix and replacement: no substitution.
  FFiche.reset();
  TFicheTestAuthCas& meme = Ouvrir(prefixe, prefixe);
  ASSERT_TRUE(AttendreLigne("<< Fin du chargement de " + Accueil()));
  EXPECT_EQ(Lignes()[0], ">> Début du chargement de " + Accueil());
  (void)meme;
}

TEST_F(FicheTestAuthCas, VerificationDuNavigateur) {
  struct TCas {
    const char* Agent;
    const char* Cookies;
    const char* Message;  // nullptr: the dialog stays open
  };
  const std::vector<TCas> cas{
      {"Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)", "1", "Ce test nécessite Internet Explorer 7 ou supérieur"},
      // Compared as a number, not as text ("10.0" < "7.0").
      {"Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.1)", "1", nullptr},
      {"Mozilla/5.0 (X11; Linux x86_64) Chrome/156.0", "0",
       "Ce test nécessite que les coockies soient activés dans Internet Explorer"},
      {"Mozilla/5.0 (X11; Linux x86_64) Chrome/156.0", "1", nullptr},
  };
  for (const TCas& c : cas) {
    setenv("FAUX_CHROMIUM_AGENT", c.Agent, 1);
    setenv("FAUX_CHROMIUM_COOKIES", c.Cookies, 1);
    fs::remove(FDossier + "/reponses");
    GMessages.clear();
    TFicheTestAuthCas& fiche = Ouvrir();
    if (c.Message) {
      ASSERT_TRUE(Attendre([&] { return fiche.ModalResult() != mrNone; })) << c.Agent;
      EXPECT_EQ(fiche.ModalResult(), mrCancel) << c.Agent;
      EXPECT_EQ(GMessages, std::vector<std::string>{c.Message}) << c.Agent;
    } else {
      ASSERT_TRUE(AttendreLigne("Version du navigateur : ")) << c.Agent;
      // The cookie check's answer comes after the version's: once the
      // browser has written it, a few passes of the loop read it.
      ASSERT_TRUE(Attendre([&] { return Reponses().find("Runtime.evaluate\n") != std::string::npos; })) << c.Agent;
      Attendre([] { return false; }, 300ms);
      EXPECT_EQ(fiche.ModalResult(), mrNone) << c.Agent;
      EXPECT_TRUE(GMessages.empty()) << c.Agent;
    }
    FFiche.reset();
  }
}

// The real browser without a head, on the test listener's home page.
TEST_F(FicheTestAuthCas, ChromiumReelEtEcouteDeTest) {
  const std::string programme = TNavigateurChromium::ProgrammeParDefaut();
  if (programme.empty()) GTEST_SKIP() << "chromium is not installed: the real browser's test is skipped";
  TFicheTestAuthCas::DefinirNavigateur(programme, {"--headless=new"});
  TFicheTestAuthCas& fiche = Ouvrir();
  ASSERT_TRUE(AttendreLigne("<< Fin du chargement de " + Accueil())) << ::testing::PrintToString(Lignes());
  ASSERT_TRUE(AttendreLigne("Version du navigateur : Mozilla/5.0"));
  EXPECT_EQ(Lignes()[0], ">> Début du chargement de " + Accueil());
  EXPECT_EQ(fiche.ModalResult(), mrNone);
  const std::string profil = fiche.Navigateur()->DossierProfil();
  fiche.Close();
  EXPECT_EQ(fiche.Navigateur(), nullptr);
  EXPECT_FALSE(fs::exists(profil));
}

}  // namespace FicheTestAuthCasTest
