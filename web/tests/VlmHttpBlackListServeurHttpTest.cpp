#include "web/VlmHttpBlackListServeurHttp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "foundation/DisqueVolumeInformations.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"

namespace VlmHttpBlackListServeurHttpTest {

namespace fs = std::filesystem;

TypeClientBlackList Client(const char16_t* APair, const char16_t* AXForwardedFor = u"") {
  return TypeClientBlackList{APair, AXForwardedFor};
}

class BlackListVlm : public ::testing::Test {
 protected:
  void SetUp() override {
    FixerHorloge(EncodeDate(2026, 12, 16) + EncodeTime(14, 5, 0, 0));
    Dossier = fs::temp_directory_path() / ("VlmHttpBlackListServeurHttpTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(Dossier.string() + "/"));
    std::ofstream(Dossier / "listedeproxy.txt") << "10.9.9.9\r\n";
  }
  void TearDown() override {
    DisqueVolumeInformations::FixerRepertoireApplication(Chaine());
    fs::remove_all(Dossier);
    LibererHorloge();
  }
  std::unique_ptr<TVlmHttpBlackListServeurHttp> Creer() {
    auto liste = std::make_unique<TVlmHttpBlackListServeurHttp>([this] { return Privilegiees; },
                                                                [this] { return ProxysCAS; });
    liste->SetNombreDeTentativesAvantBlacklistage(4);
    return liste;
  }
  fs::path Dossier;
  std::vector<Chaine> Privilegiees = {u"10.0.0.1"};
  std::vector<Chaine> ProxysCAS = {u"10.5.0.1"};
};

TEST_F(BlackListVlm, ListesLuesALaCreation) {
  const auto liste = Creer();
  EXPECT_EQ(liste->AdressesProxyCAsAutorisees().NomFichier(), u"AdressesProxyCASAutorisees.txt");
  EXPECT_EQ(liste->AdressesPrivilegiees().NomFichier(), u"AdressesPrivilegiees.txt");
  EXPECT_EQ(liste->AdressesProxyInterdit().NomFichier(), u"listedeproxy.txt");
  EXPECT_EQ(liste->AdressesXForwardedFor().NomFichier(), u"AdresseXForwardedFor.txt");
  EXPECT_TRUE(liste->EstUneAdressePrivilegiee(Client(u"10.0.0.1")));
  EXPECT_TRUE(liste->EstUneAdresseProxyCasAutorisee(Client(u"10.5.0.1")));
  EXPECT_TRUE(liste->EstUnAccesParProxy(Client(u"10.9.9.9")));
  EXPECT_FALSE(liste->EstUnAccesParProxy(Client(u"10.0.0.1")));
  // No address is refused as forbidden.
  for (const char16_t* adresse : {u"10.0.0.1", u"10.9.9.9", u"1.2.3.4", u""})
    EXPECT_FALSE(liste->EstUneAdresseInterdite(Client(adresse)));
  // The settings' lists are read again when asked.
  Privilegiees = {u"10.0.0.2"};
  ProxysCAS = {};
  liste->LireAdressesPrivilegiees();
  liste->LireAdressesProxyCAsAutorisees();
  EXPECT_FALSE(liste->EstUneAdressePrivilegiee(Client(u"10.0.0.1")));
  EXPECT_TRUE(liste->EstUneAdressePrivilegiee(Client(u"10.0.0.2")));
  EXPECT_FALSE(liste->EstUneAdresseProxyCasAutorisee(Client(u"10.5.0.1")));
}

// Nine refused private pages (+100 each, threshold 800) blacklist a client;
// a privileged one is never refused, a forbidden proxy always is.
TEST_F(BlackListVlm, VerdictsDesListes) {
  const auto liste = Creer();
  for (const char16_t* adresse : {u"10.0.0.1", u"10.0.0.7"})
    for (int i = 0; i < 9; ++i) liste->AjouterEvenementSurBlackList(Client(adresse), E_A_AccesSurPagePriveRefuse);
  EXPECT_FALSE(liste->EnBlackList(Client(u"10.0.0.1")));
  EXPECT_TRUE(liste->EnBlackList(Client(u"10.0.0.7")));
  EXPECT_FALSE(liste->EnBlackList(Client(u"10.0.0.8")));
  EXPECT_TRUE(liste->EnBlackList(Client(u"10.9.9.9")));
  liste->FQuarantaineIPSuspecte = false;
  EXPECT_FALSE(liste->EnBlackList(Client(u"10.0.0.7")));
  EXPECT_TRUE(liste->EnBlackList(Client(u"10.9.9.9")));
}

// The default quarantine code of the publication settings, 0, is one
// minute: the entry leaves the blacklist once a whole minute has passed.
TEST_F(BlackListVlm, QuarantaineDeCodeZeroUneMinute) {
  const auto liste = Creer();
  liste->FDureeQuarantaineIPSuspecte = 0;
  const TypeClientBlackList client = Client(u"10.0.0.7");
  for (int i = 0; i < 9; ++i) liste->AjouterEvenementSurBlackList(client, E_A_AccesSurPagePriveRefuse);
  const TDateTime depart = Now();
  FixerHorloge(depart + EncodeTime(0, 0, 59, 0));
  EXPECT_TRUE(liste->EnBlackList(client));
  FixerHorloge(depart + EncodeTime(0, 1, 0, 0));
  EXPECT_FALSE(liste->EnBlackList(client));
  TypeEnregistrementBlackList entree;
  ASSERT_TRUE(liste->LireEnregistrement(client, entree));
  EXPECT_EQ(entree.ComportementAnormal, 600);
  EXPECT_EQ(entree.NombreEntreeEnBlackList, 1);
}

TEST_F(BlackListVlm, BlocDInformations) {
  const auto liste = Creer();
  EXPECT_EQ(liste->ComposerInformations(9, 5),
            u"<SCRIPT>\r\n  AjouterLog (true, true, true);\r\n  AjouterInformations (\"\", 9, 5);\r\n</SCRIPT>\r\n");
  liste->FNumeroVersionPourLog = u"2026.1";
  EXPECT_EQ(liste->ComposerInformations(14, 0),
            u"<SCRIPT>\r\n  AjouterLog (true, true, true);\r\n  AjouterInformations (\"2026.1\", 14, 0);\r\n</SCRIPT>\r\n");
}

TEST_F(BlackListVlm, PageDesConnexions) {
  const auto liste = Creer();
  const Chaine sessions = u"<HEAD>\r\n  <SCRIPT>\r\n AjouterNombreConnectes (\"1\");\r\n</SCRIPT>\r\n";
  // Saved in the journal: the sessions' lines alone.
  EXPECT_EQ(liste->ComposerPageConnexionEnCours(true, sessions), sessions);
  const Chaine page = liste->ComposerPageConnexionEnCours(false, sessions);
  const Chaine entete = liste->ComposerEntetePage();
  ASSERT_EQ(page.substr(0, entete.size()), entete);
  EXPECT_EQ(page.substr(entete.size()), u"\r\n" + liste->ComposerInformations(14, 5) + sessions +
                                            u"</BODY>\r\n</HTML>\r\n");
}

TEST_F(BlackListVlm, EnteteDePage) {
  const auto liste = Creer();
  const std::string entete = VersUtf8(liste->ComposerEntetePage());
  EXPECT_EQ(entete.rfind("<HTML>\n <HEAD>\n", 0), 0u);
  // The head stays open: the data scripts and the caller's end follow.
  EXPECT_EQ(entete.find("</HEAD>"), std::string::npos);
  EXPECT_EQ(entete.substr(entete.size() - 11), "  </SCRIPT>");
  for (const char* attendu :
       {"function AjouterLog(", "function AjouterInformations(", "function AjouterNombreConnectes(",
        "function AjouterConnexion(", "function AjouterBlacklist(", "var NbrRequetes = 4;",
        "\"green\", \"purple\", \"blue\", \"gray\"", "Verdana, Arial, Helvetica, sans-serif",
        "Extraire les données recherchées", "#FF8040", "Nombre de suspension de l'IP"})
    EXPECT_NE(entete.find(attendu), std::string::npos) << attendu;
  // Values are shown as text, never parsed as markup.
  EXPECT_EQ(entete.find("innerHTML"), std::string::npos);
  EXPECT_EQ(entete.find("document.write"), std::string::npos);
}

}  // namespace VlmHttpBlackListServeurHttpTest
