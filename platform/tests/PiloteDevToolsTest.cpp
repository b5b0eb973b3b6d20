#include "platform/PiloteDevTools.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/BoucleMessages.h"

namespace PiloteDevToolsTest {

using namespace std::chrono_literals;
using namespace std::string_literals;
using nlohmann::json;

// The browser's side of the two pipes: what it writes is given as bytes,
// the commands it receives are read back whole.
class PiloteDevTools : public ::testing::Test {
 protected:
  void SetUp() override {
    int versPilote[2], versPair[2];
    ASSERT_EQ(pipe2(versPilote, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(versPair, O_CLOEXEC | O_NONBLOCK), 0);
    FEcriturePair = versPilote[1];
    FLecturePair = versPair[0];
    FPilote = std::make_unique<TPiloteDevTools>();
    auto& evenements = FPilote->Evenements();
    evenements.SurAvantNavigation = [this](const std::string& AUrl) {
      FJournal.push_back("avant " + AUrl);
      return FDecision;
    };
    evenements.SurNavigationTerminee = [this](const std::string& AUrl) { FJournal.push_back("fin " + AUrl); };
    evenements.SurErreurNavigation = [this](const std::string& AUrl, const std::string& ATexte, int32_t ACode) {
      FJournal.push_back("erreur " + AUrl + " " + ATexte + " " + std::to_string(ACode));
    };
    evenements.SurErreurProtocole = [this](const std::string& AErreur) { FJournal.push_back("protocole " + AErreur); };
    evenements.SurPret = [this] { FJournal.push_back("pret"); };
    evenements.SurFin = [this] { FJournal.push_back("fin du navigateur"); };
    FPilote->Demarrer(versPilote[0], versPair[1], "data:text/html,");
  }
  void TearDown() override {
    FPilote.reset();
    if (FEcriturePair >= 0) close(FEcriturePair);
    close(FLecturePair);
  }

  // Writes the bytes as the browser would, and lets the loop read them.
  void Ecrire(const std::string& AOctets) {
    ASSERT_EQ(write(FEcriturePair, AOctets.data(), AOctets.size()), static_cast<ssize_t>(AOctets.size()));
    Attendre();
  }
  void Message(const json& AMessage) { Ecrire(AMessage.dump() + '\0'); }
  // Runs the loop until the pipe's bytes have been read: until nothing
  // more comes.
  void Attendre() {
    for (int tour = 0; tour < 1000 && AttendreMessage(50ms); ++tour) {
    }
  }
  // The commands received since the last call.
  std::vector<json> Commandes() {
    char tampon[65536];
    for (;;) {
      const ssize_t lus = read(FLecturePair, tampon, sizeof tampon);
      if (lus <= 0) break;
      FRecu.append(tampon, static_cast<size_t>(lus));
    }
    std::vector<json> commandes;
    size_t nul;
    while ((nul = FRecu.find('\0')) != std::string::npos) {
      commandes.push_back(json::parse(FRecu.substr(0, nul)));
      FRecu.erase(0, nul + 1);
    }
    return commandes;
  }
  static std::vector<std::string> Methodes(const std::vector<json>& ACommandes) {
    std::vector<std::string> methodes;
    for (const json& commande : ACommandes) methodes.push_back(commande["method"].get<std::string>());
    return methodes;
  }
  // Brings the pilot to its attached page "S".
  void Attacher() {
    Commandes();
    Message({{"method", "Target.targetCreated"},
             {"params", {{"targetInfo", {{"targetId", "P"}, {"type", "page"}, {"url", "data:,"}}}}}});
    const std::vector<json> attachement = Commandes();
    ASSERT_EQ(attachement.size(), 1u);
    Message({{"id", attachement[0]["id"]}, {"result", {{"sessionId", "S"}}}});
    const std::vector<json> activation = Commandes();
    ASSERT_EQ(activation.size(), 3u);
    for (const json& commande : activation) Message({{"id", commande["id"]}, {"result", json::object()}, {"sessionId", "S"}});
  }
  json Evenement(const std::string& AMethode, const json& AParametres, const std::string& ASession = "S") {
    return {{"method", AMethode}, {"params", AParametres}, {"sessionId", ASession}};
  }

  std::unique_ptr<TPiloteDevTools> FPilote;
  int FEcriturePair = -1;
  int FLecturePair = -1;
  std::string FRecu;
  std::vector<std::string> FJournal;
  TPiloteDevTools::TDecisionNavigation FDecision;
};

TEST_F(PiloteDevTools, AttachementALaPremierePage) {
  std::vector<json> commandes = Commandes();
  ASSERT_EQ(Methodes(commandes), std::vector<std::string>{"Target.setDiscoverTargets"});
  EXPECT_EQ(commandes[0]["params"]["discover"], true);
  EXPECT_FALSE(commandes[0].contains("sessionId"));
  FPilote->Naviguer("http://cas.test/accueil/");
  // Another kind of target first: not attached.
  Message({{"method", "Target.targetCreated"},
           {"params", {{"targetInfo", {{"targetId", "U"}, {"type", "browser_ui"}}}}}});
  EXPECT_TRUE(Commandes().empty());
  Message({{"method", "Target.targetCreated"}, {"params", {{"targetInfo", {{"targetId", "P"}, {"type", "page"}}}}}});
  commandes = Commandes();
  ASSERT_EQ(Methodes(commandes), std::vector<std::string>{"Target.attachToTarget"});
  EXPECT_EQ(commandes[0]["params"], json({{"targetId", "P"}, {"flatten", true}}));
  // A second page is not attached.
  Message({{"method", "Target.targetCreated"}, {"params", {{"targetInfo", {{"targetId", "Q"}, {"type", "page"}}}}}});
  EXPECT_TRUE(Commandes().empty());
  Message({{"id", commandes[0]["id"]}, {"result", {{"sessionId", "S"}}}});
  commandes = Commandes();
  ASSERT_EQ(Methodes(commandes), (std::vector<std::string>{"Page.enable", "Network.enable", "Fetch.enable"}));
  for (const json& commande : commandes) EXPECT_EQ(commande["sessionId"], "S");
  EXPECT_EQ(commandes[2]["params"]["patterns"],
            json::parse(R"([{"urlPattern":"*","resourceType":"Document","requestStage":"Request"}])"));
  EXPECT_FALSE(FPilote->Pret());
  // The answers in another order than the commands', the page domain's
  // last: driven only once all three are in.
  for (const size_t i : {2u, 1u}) {
    Message({{"id", commandes[i]["id"]}, {"result", json::object()}, {"sessionId", "S"}});
    EXPECT_FALSE(FPilote->Pret());
    EXPECT_TRUE(Commandes().empty());
  }
  Message({{"id", commandes[0]["id"]}, {"result", json::object()}, {"sessionId", "S"}});
  EXPECT_TRUE(FPilote->Pret());
  EXPECT_EQ(FJournal, std::vector<std::string>{"pret"});
  commandes = Commandes();
  ASSERT_EQ(Methodes(commandes), std::vector<std::string>{"Page.navigate"});
  EXPECT_EQ(commandes[0]["params"]["url"], "http://cas.test/accueil/");
}

TEST_F(PiloteDevTools, UnDomaineRefuseLaissePageNonPilotee) {
  Commandes();
  FPilote->Naviguer("http://cas.test/accueil/");
  Message({{"method", "Target.targetCreated"}, {"params", {{"targetInfo", {{"targetId", "P"}, {"type", "page"}}}}}});
  std::vector<json> commandes = Commandes();
  ASSERT_EQ(commandes.size(), 1u);
  Message({{"id", commandes[0]["id"]}, {"result", {{"sessionId", "S"}}}});
  commandes = Commandes();
  ASSERT_EQ(commandes.size(), 3u);
  Message({{"id", commandes[0]["id"]}, {"error", {{"code", -32000}, {"message", "refus"}}}, {"sessionId", "S"}});
  Message({{"id", commandes[1]["id"]}, {"result", json::object()}, {"sessionId", "S"}});
  Message({{"id", commandes[2]["id"]}, {"result", json::object()}, {"sessionId", "S"}});
  EXPECT_FALSE(FPilote->Pret());
  // The waiting navigation is not sent, the refusal is said.
  EXPECT_TRUE(Commandes().empty());
  EXPECT_EQ(FJournal, std::vector<std::string>{"protocole Le navigateur refuse la commande Page.enable : refus"});
}

TEST_F(PiloteDevTools, NavigationsPauseesEtChargements) {
  Attacher();
  Commandes();
  FJournal.clear();
  // The page the window opened on, loaded after the attachment: not
  // reported.
  Message(Evenement("Page.frameNavigated", {{"frame", {{"id", "P"}, {"url", "data:text/html,"}}}}));
  Message(Evenement("Page.loadEventFired", json::object()));
  // Let go.
  Message(Evenement("Fetch.requestPaused",
                    {{"requestId", "F1"}, {"request", {{"url", "http://a/1"}}}, {"networkId", "N1"}}));
  std::vector<json> commandes = Commandes();
  ASSERT_EQ(Methodes(commandes), std::vector<std::string>{"Fetch.continueRequest"});
  EXPECT_EQ(commandes[0]["params"]["requestId"], "F1");
  // Failed and sent elsewhere: the failure of the request it stopped is
  // not an error of the page.
  FDecision = {false, "http://b/1"};
  Message(Evenement("Fetch.requestPaused",
                    {{"requestId", "F2"}, {"request", {{"url", "http://a/2"}}}, {"networkId", "N2"}}));
  commandes = Commandes();
  ASSERT_EQ(Methodes(commandes), (std::vector<std::string>{"Fetch.failRequest", "Page.stopLoading", "Page.navigate"}));
  EXPECT_EQ(commandes[0]["params"], json({{"requestId", "F2"}, {"errorReason", "Aborted"}}));
  EXPECT_EQ(commandes[2]["params"]["url"], "http://b/1");
  Message(Evenement("Network.loadingFailed",
                    {{"requestId", "N2"}, {"type", "Document"}, {"errorText", "net::ERR_FAILED"}, {"canceled", false}}));
  // Failed without a place to go.
  FDecision = {false, ""};
  Message(Evenement("Fetch.requestPaused", {{"requestId", "F3"}, {"request", {{"url", "http://a/3"}}}}));
  EXPECT_EQ(Methodes(Commandes()), std::vector<std::string>{"Fetch.failRequest"});
  // Errors: a document's (its URL from the request), not one cancelled by
  // the page, nor an image's.
  Message(Evenement("Network.requestWillBeSent",
                    {{"requestId", "N4"}, {"type", "Document"}, {"request", {{"url", "http://c/4"}}}}));
  Message(Evenement("Network.loadingFailed", {{"requestId", "N4"},
                                              {"type", "Document"},
                                              {"errorText", "net::ERR_CONNECTION_REFUSED"},
                                              {"canceled", false}}));
  Message(Evenement("Network.loadingFailed",
                    {{"requestId", "N5"}, {"type", "Document"}, {"errorText", "net::ERR_ABORTED"}, {"canceled", true}}));
  Message(Evenement("Network.loadingFailed",
                    {{"requestId", "N6"}, {"type", "Image"}, {"errorText", "net::ERR_FAILED"}, {"canceled", false}}));
  // The page's frame gives the URL of the load; an inner frame does not;
  // an error page gives the URL that could not be reached.
  Message(Evenement("Page.frameNavigated", {{"frame", {{"id", "P"}, {"url", "http://a/1"}}}}));
  Message(Evenement("Page.frameNavigated", {{"frame", {{"id", "I"}, {"parentId", "P"}, {"url", "http://i/"}}}}));
  Message(Evenement("Page.loadEventFired", {{"timestamp", 1.0}}));
  Message(Evenement("Page.frameNavigated",
                    {{"frame", {{"id", "P"}, {"url", "chrome-error://chromewebdata/"}, {"unreachableUrl", "http://c/4"}}}}));
  Message(Evenement("Page.loadEventFired", json::object()));
  // Another session's events are not this page's.
  Message(Evenement("Page.loadEventFired", json::object(), "AUTRE"));
  EXPECT_EQ(FJournal, (std::vector<std::string>{"avant http://a/1", "avant http://a/2", "avant http://a/3",
                                                "erreur http://c/4 net::ERR_CONNECTION_REFUSED -102",
                                                "fin http://a/1", "fin http://c/4"}));
}

TEST_F(PiloteDevTools, CommandesEtReponses) {
  Attacher();
  Commandes();
  FJournal.clear();
  std::vector<std::string> reponses;
  const auto agent = [&](const std::string* AAgent) { reponses.push_back(AAgent ? *AAgent : "(aucun)"); };
  const auto cookies = [&](const bool* AActifs) {
    reponses.push_back(AActifs ? (*AActifs ? "cookies oui" : "cookies non") : "cookies (aucun)");
  };
  FPilote->DemanderAgentUtilisateur(agent);
  FPilote->DemanderCookiesActifs(cookies);
  FPilote->DemanderAgentUtilisateur(agent);
  FPilote->DemanderCookiesActifs(cookies);
  std::vector<json> commandes = Commandes();
  ASSERT_EQ(Methodes(commandes), (std::vector<std::string>{"Browser.getVersion", "Runtime.evaluate",
                                                           "Browser.getVersion", "Runtime.evaluate"}));
  EXPECT_FALSE(commandes[0].contains("sessionId"));
  EXPECT_EQ(commandes[1]["sessionId"], "S");
  EXPECT_EQ(commandes[1]["params"], json({{"expression", "navigator.cookieEnabled"}, {"returnByValue", true}}));
  // Answers in another order than asked; an error, a value of the wrong
  // type, an answer to no command.
  Message({{"id", commandes[1]["id"]}, {"result", {{"result", {{"type", "boolean"}, {"value", false}}}}}});
  Message({{"id", commandes[0]["id"]}, {"result", {{"userAgent", "Mozilla/5.0 Chrome/156"}}}});
  Message({{"id", commandes[2]["id"]}, {"error", {{"code", -32000}, {"message", "refus"}}}});
  Message({{"id", commandes[3]["id"]}, {"result", {{"result", {{"value", "oui"}}}}}});
  Message({{"id", 9999}, {"result", json::object()}});
  EXPECT_EQ(reponses, (std::vector<std::string>{"cookies non", "Mozilla/5.0 Chrome/156", "(aucun)", "cookies (aucun)"}));
  EXPECT_EQ(FJournal, std::vector<std::string>{"protocole Le navigateur refuse la commande Browser.getVersion : refus"});
}

TEST_F(PiloteDevTools, EntreeDuNavigateurMalFormee) {
  Attacher();
  FJournal.clear();
  // Not JSON, not an object, fields of the wrong types: reported or
  // skipped, and the next message is read.
  Ecrire("{pas du json\0[1]\0"s);
  Message({{"id", "1"}});
  Message({{"id", 1.5}});
  Message({{"method", 3}, {"params", "x"}});
  Message(Evenement("Fetch.requestPaused", {{"requestId", 7}, {"request", "x"}}));
  Message(Evenement("Fetch.requestPaused", {{"requestId", "F"}, {"request", {{"url", 7}}}, {"networkId", false}}));
  Message(Evenement("Network.loadingFailed", {{"requestId", json::array()}, {"type", "Document"}, {"canceled", "non"}}));
  Message(Evenement("Page.frameNavigated", {{"frame", 3}}));
  // No page seen navigating: its load is not reported.
  Message(Evenement("Page.loadEventFired", json::object()));
  Message(Evenement("Page.frameNavigated", {{"frame", {{"id", "P"}, {"url", "http://x/"}}}}));
  // A message split byte by byte.
  const std::string decoupe = json({{"method", "Page.loadEventFired"}, {"sessionId", "S"}}).dump() + '\0';
  for (char octet : decoupe) Ecrire(std::string(1, octet));
  EXPECT_EQ(FJournal, (std::vector<std::string>{"protocole Message du navigateur illisible (JSON)",
                                                "protocole Message du navigateur illisible (objet attendu)",
                                                "avant ", "erreur   0", "fin http://x/"}));
}

TEST_F(PiloteDevTools, FinDuNavigateur) {
  Attacher();
  FJournal.clear();
  std::vector<std::string> reponses;
  FPilote->DemanderAgentUtilisateur([&](const std::string* AAgent) { reponses.push_back(AAgent ? *AAgent : "(aucun)"); });
  close(FEcriturePair);
  FEcriturePair = -1;
  Attendre();
  EXPECT_TRUE(FPilote->Termine());
  EXPECT_EQ(reponses, std::vector<std::string>{"(aucun)"});
  EXPECT_EQ(FJournal, std::vector<std::string>{"fin du navigateur"});
  // Commands after the end answer at once, and nothing raises.
  FPilote->DemanderAgentUtilisateur([&](const std::string* AAgent) { reponses.push_back(AAgent ? *AAgent : "(aucun)"); });
  FPilote->Naviguer("http://a/");
  EXPECT_EQ(reponses.size(), 2u);
}

TEST_F(PiloteDevTools, LecteurDuPipeFerme) {
  // The browser's reading end closed: a command finds no reader, and the
  // program is not ended by SIGPIPE.
  Attacher();
  close(FLecturePair);
  FLecturePair = open("/dev/null", O_RDONLY);
  FJournal.clear();
  FPilote->Naviguer("http://a/");
  Attendre();
  EXPECT_TRUE(FPilote->Termine());
  EXPECT_EQ(FJournal, std::vector<std::string>{"fin du navigateur"});
}

TEST_F(PiloteDevTools, PiloteDetruitParUnGestionnaire) {
  Attacher();
  FPilote->Evenements().SurNavigationTerminee = [this](const std::string&) {
    FJournal.push_back("détruit");
    FPilote.reset();
  };
  Message(Evenement("Page.frameNavigated", {{"frame", {{"id", "P"}, {"url", "http://x/"}}}}));
  FJournal.clear();
  Ecrire(Evenement("Page.loadEventFired", json::object()).dump() + '\0' +
         Evenement("Page.loadEventFired", json::object()).dump() + '\0');
  EXPECT_EQ(FJournal, std::vector<std::string>{"détruit"});
}

}  // namespace PiloteDevToolsTest
