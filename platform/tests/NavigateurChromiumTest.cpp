#include "platform/NavigateurChromium.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/BoucleMessages.h"

namespace NavigateurChromiumTest {

using namespace std::chrono_literals;

TEST(NavigateurChromium, ProgrammeIntrouvableSansProfilLaisse) {
  TNavigateurChromium navigateur;
  std::string erreur;
  EXPECT_FALSE(navigateur.Lancer("/chemin/qui/n/existe/pas/chromium", "data:text/html,", {}, erreur));
  EXPECT_FALSE(erreur.empty());
  EXPECT_FALSE(navigateur.Lance());
  EXPECT_TRUE(navigateur.DossierProfil().empty());
}

// The real browser, without a head so that no display is needed: a page on
// a port the browser refuses (its error, no network needed), the same sent
// elsewhere by a decision, its user agent and cookies; closing ends it and
// removes its profile.
TEST(NavigateurChromium, NavigateurReel) {
  const std::string programme = TNavigateurChromium::ProgrammeParDefaut();
  if (programme.empty()) GTEST_SKIP() << "chromium is not installed: the real browser's test is skipped";
  TNavigateurChromium navigateur;
  std::vector<std::string> journal;
  auto& evenements = navigateur.Pilote().Evenements();
  evenements.SurAvantNavigation = [&](const std::string& AUrl) {
    journal.push_back("avant " + AUrl);
    TPiloteDevTools::TDecisionNavigation decision;
    if (AUrl == "http://127.0.0.1:9/a") decision = {false, "http://127.0.0.1:9/b"};
    return decision;
  };
  evenements.SurErreurNavigation = [&](const std::string& AUrl, const std::string& ATexte, int32_t ACode) {
    journal.push_back("erreur " + AUrl + " " + ATexte + " " + std::to_string(ACode));
  };
  bool charge = false;
  evenements.SurNavigationTerminee = [&](const std::string& AUrl) {
    if (AUrl == "http://127.0.0.1:9/b") charge = true;
  };
  std::string erreur;
  ASSERT_TRUE(navigateur.Lancer(programme, "data:text/html,<title>essai</title>", {"--headless=new"}, erreur)) << erreur;
  const std::string profil = navigateur.DossierProfil();
  EXPECT_TRUE(std::filesystem::is_directory(profil));
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return navigateur.Pilote().Pret(); }, 60s));
  navigateur.Pilote().Naviguer("http://127.0.0.1:9/a");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return charge; }, 60s));
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal[0], "avant http://127.0.0.1:9/a");
  EXPECT_EQ(journal[1], "avant http://127.0.0.1:9/b");
  EXPECT_EQ(journal[2], "erreur http://127.0.0.1:9/b net::ERR_UNSAFE_PORT -312");
  std::string agent;
  bool cookies = false, repondu = false;
  navigateur.Pilote().DemanderAgentUtilisateur([&](const std::string* AAgent) { agent = AAgent ? *AAgent : "?"; });
  navigateur.Pilote().DemanderCookiesActifs([&](const bool* AActifs) {
    repondu = true;
    cookies = AActifs && *AActifs;
  });
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return !agent.empty() && repondu; }, 30s));
  EXPECT_NE(agent.find("Mozilla/5.0"), std::string::npos) << agent;
  EXPECT_EQ(agent.find("MSIE "), std::string::npos);
  EXPECT_TRUE(cookies);
  const int pid = navigateur.Pid();
  navigateur.Fermer();
  EXPECT_FALSE(navigateur.Lance());
  EXPECT_FALSE(std::filesystem::exists(profil));
  EXPECT_NE(kill(pid, 0), 0) << "the browser's process is gone";
}

// Under a temporary folder too deep for the browser's single-instance socket
// (a test folder of a deep checkout): the browser still starts, its profile
// still in that folder and removed at the close.
TEST(NavigateurChromium, DossierTemporaireProfond) {
  const std::string programme = TNavigateurChromium::ProgrammeParDefaut();
  if (programme.empty()) GTEST_SKIP() << "chromium is not installed: the real browser's test is skipped";
  const std::filesystem::path profond = std::filesystem::temp_directory_path() /
                                        ("navigateur-" + std::to_string(getpid())) /
                                        "un-dossier-assez-profond-pour-que-la-socket-ne-tienne-pas";
  std::filesystem::create_directories(profond);
  const char* avant = getenv("TMPDIR");
  const std::string ancien = avant ? avant : "";
  setenv("TMPDIR", profond.c_str(), 1);
  TNavigateurChromium navigateur;
  std::string erreur;
  const bool lance = navigateur.Lancer(programme, "data:text/html,<title>essai</title>", {"--headless=new"}, erreur);
  if (avant)
    setenv("TMPDIR", ancien.c_str(), 1);
  else
    unsetenv("TMPDIR");
  ASSERT_TRUE(lance) << erreur;
  const std::string profil = navigateur.DossierProfil();
  EXPECT_EQ(std::filesystem::path(profil).parent_path(), profond);
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return navigateur.Pilote().Pret(); }, 60s));
  EXPECT_TRUE(navigateur.Lance());
  navigateur.Fermer();
  EXPECT_FALSE(std::filesystem::exists(profil));
  std::filesystem::remove_all(profond.parent_path());
}

}  // namespace NavigateurChromiumTest
