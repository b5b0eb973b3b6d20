#include "web/HTTPGestionAdressesAvecPrivilege.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "foundation/DisqueVolumeInformations.h"
#include "http/BlackListServeurHttp.h"
#include "platform/Conversions.h"

namespace HTTPGestionAdressesAvecPrivilegeTest {

namespace fs = std::filesystem;

TypeClientBlackList Client(const char16_t* APair, const char16_t* AXForwardedFor = u"") {
  return TypeClientBlackList{APair, AXForwardedFor};
}

// The program's folder is a folder of the test, holding the list files it
// writes.
class ListesAdresses : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = fs::temp_directory_path() / ("HTTPGestionAdressesAvecPrivilegeTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(Dossier.string() + "/"));
  }
  void TearDown() override {
    DisqueVolumeInformations::FixerRepertoireApplication(Chaine());
    fs::remove_all(Dossier);
  }
  void Ecrire(const char* ANom, const std::string& AOctets) {
    std::ofstream(Dossier / ANom, std::ios::binary) << AOctets;
  }
  fs::path Dossier;
};

TEST_F(ListesAdresses, PrivilegieesLuesDesParametresDansLeurOrdre) {
  std::vector<Chaine> source = {u"10.0.0.2", u"10.0.0.1", u"192.168.0.5"};
  THTTPAdressesPrivilegiees liste(u"AdressesPrivilegiees.txt", [&source] { return source; });
  EXPECT_EQ(liste.NomFichier(), u"AdressesPrivilegiees.txt");
  EXPECT_EQ(liste.Adresses(), source);
  for (const Chaine& adresse : source) EXPECT_TRUE(liste.EstUneAdresseAvecPrivilege(Client(adresse.c_str())));
  EXPECT_FALSE(liste.EstUneAdresseAvecPrivilege(Client(u"10.0.0.3")));
  // The peer counts, never what the client forwards.
  EXPECT_FALSE(liste.EstUneAdresseAvecPrivilege(Client(u"10.0.0.3", u"10.0.0.2")));
  // Read again: the list is the source's, not the source's added to it.
  source = {u"172.16.0.1"};
  liste.LireAdressesAvecPrivilege();
  EXPECT_EQ(liste.Adresses(), source);
  EXPECT_FALSE(liste.EstUneAdresseAvecPrivilege(Client(u"10.0.0.2")));
  // Nothing is written to the file the list is named after.
  EXPECT_FALSE(fs::exists(Dossier / "AdressesPrivilegiees.txt"));
}

TEST_F(ListesAdresses, SansCasseDoublonsEtEffacement) {
  THTTPAdressesProxyCASAutorisees liste(u"AdressesProxyCASAutorisees.txt",
                                        [] { return std::vector<Chaine>{u"FE80::1", u"10.0.0.9", u"10.0.0.9"}; });
  EXPECT_TRUE(liste.EstUneAdresseAvecPrivilege(Client(u"fe80::1")));
  EXPECT_EQ(liste.Adresses().size(), 3u);
  liste.AjouterAdressesAvecPrivilege(u"10.0.0.10", true);
  EXPECT_TRUE(liste.Contient(u"10.0.0.10"));
  liste.EffacerToutesLesAdressesAvecPrivilege();
  EXPECT_TRUE(liste.Adresses().empty());
  EXPECT_FALSE(liste.Contient(u"10.0.0.9"));
}

TEST_F(ListesAdresses, ProxysInterditsLusCommeEcrits) {
  // UTF-8 with its mark, mixed line ends, an empty line, a trailing blank.
  Ecrire("listedeproxy.txt", "\xEF\xBB\xBF" "10.1.1.1\r\n10.1.1.2 \n\r\nABCD::2\r10.1.1.4\r\n");
  THTTPAdressesProxyInterdit liste(u"listedeproxy.txt");
  const std::vector<Chaine> attendu = {u"10.1.1.1", u"10.1.1.2 ", u"", u"ABCD::2", u"10.1.1.4"};
  EXPECT_EQ(liste.Adresses(), attendu);
  const struct {
    const char16_t* Pair;
    bool Liste;
  } cas[] = {
      {u"10.1.1.1", true},  {u"10.1.1.4", true},  {u"abcd::2", true},
      // The line "10.1.1.2 " keeps its blank: the address alone is not it.
      {u"10.1.1.2", false}, {u"10.1.1.3", false},
  };
  for (const auto& c : cas) EXPECT_EQ(liste.EstUneAdresseAvecPrivilege(Client(c.Pair)), c.Liste) << VersUtf8(c.Pair);
  // Read once: deleting the file changes nothing until the next start.
  fs::remove(Dossier / "listedeproxy.txt");
  EXPECT_TRUE(liste.EstUneAdresseAvecPrivilege(Client(u"10.1.1.1")));
  // Reading again adds to what the list holds.
  Ecrire("listedeproxy.txt", "10.1.1.9\r\n");
  liste.LireAdressesAvecPrivilege();
  EXPECT_TRUE(liste.Contient(u"10.1.1.1"));
  EXPECT_TRUE(liste.Contient(u"10.1.1.9"));
}

TEST_F(ListesAdresses, FichierAbsentListeVide) {
  THTTPAdressesXForwardedFor sources(u"AdresseXForwardedFor.txt");
  THTTPAdressesProxyInterdit interdits(u"listedeproxy.txt");
  EXPECT_TRUE(sources.Adresses().empty());
  EXPECT_TRUE(interdits.Adresses().empty());
  EXPECT_FALSE(sources.EstUneAdresseXForwardedFor(Client(u"10.0.0.1", u"1.2.3.4")));
}

TEST_F(ListesAdresses, SourcesXForwardedForParChaineEntiere) {
  // The chain keeps the blank that follows the header's first comma.
  Ecrire("AdresseXForwardedFor.txt", "10.0.0.1\r\n 10.0.0.5, 10.0.0.1\r\n10.0.0.6, 10.0.0.1\r\n");
  THTTPAdressesXForwardedFor sources(u"AdresseXForwardedFor.txt");
  const struct {
    const char16_t* Pair;
    const char16_t* XForwardedFor;
    bool Source;
  } cas[] = {
      // The chain is the peer alone when the header names only the origin.
      {u"10.0.0.1", u"1.2.3.4", true},
      {u"10.0.0.1", u" 10.0.0.5, 1.2.3.4", false},
      {u"10.0.0.1", u"1.2.3.4, 10.0.0.5", true},
      {u"10.0.0.1", u"1.2.3.4,10.0.0.6", true},
      {u"10.0.0.1", u"1.2.3.4, 10.0.0.6", false},
      {u"10.0.0.2", u"1.2.3.4", false},
      // Without the header there is no chain.
      {u"10.0.0.1", u"", false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(sources.EstUneAdresseXForwardedFor(Client(c.Pair, c.XForwardedFor)), c.Source)
        << VersUtf8(c.Pair) << " / " << VersUtf8(c.XForwardedFor);
}

// The HTTP engine trusts every address of every listed chain; what is no
// address is left out.
TEST_F(ListesAdresses, SourcesXForwardedForEnProxysDeConfiance) {
  Ecrire("AdresseXForwardedFor.txt", "10.0.0.1\r\n 10.0.0.5, 10.0.0.1\r\n\r\nproxy.ecole\r\n10.0.0.6,x\r\n");
  THTTPAdressesXForwardedFor sources(u"AdresseXForwardedFor.txt");
  EXPECT_EQ(sources.ProxysDeConfiance(), u"10.0.0.1;10.0.0.5;10.0.0.1;10.0.0.6");
}

}  // namespace HTTPGestionAdressesAvecPrivilegeTest
