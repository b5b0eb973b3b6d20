#include "http/confighttp/ProxyConfigHttp.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/Repertoire.h"
#include "http/AdminConfigHttp.h"

namespace ProxyConfigHttpTest {

class ConfigurationProxy : public ::testing::Test {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/proxy-config-http-XXXXXX";
    FRacine = mkdtemp(modele);
    TDirectory::FixerRacineDonnees(DepuisUtf8(FRacine));
    DefinirProxyHttp(TProxyHttp());
  }
  void TearDown() override {
    DefinirProxyHttp(TProxyHttp());
    TDirectory::FixerRacineDonnees(Chaine());
    std::filesystem::remove_all(FRacine);
  }
  std::string Fichier() const { return FRacine + "/configuration-http/proxy.txt"; }
  void Ecrire(const std::string& AContenu) const {
    std::filesystem::create_directories(FRacine + "/configuration-http");
    std::ofstream(Fichier(), std::ios::binary) << AContenu;
  }
  std::string Lire() const {
    std::ifstream fichier(Fichier(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
  }
  std::string FRacine;
};

TEST_F(ConfigurationProxy, FichiersLus) {
  struct Cas {
    const char* contenu;
    bool defini;
    bool direct;
    const char16_t* serveur;
    const char16_t* exceptions;
  };
  const Cas kCas[] = {
      {"", false, true, u"", u""},
      {"acces=direct\n", true, true, u"", u""},
      {"acces=proxy\nserveur=relais:8080\n", true, false, u"relais:8080", u""},
      {"acces=proxy\nexceptions=<local>\nserveur=http://relais:3128/", true, false, u"http://relais:3128/",
       u"<local>"},
  };
  for (const Cas& c : kCas) {
    Ecrire(c.contenu);
    const TProxyHttp proxy = ProxyConfigHttp::Lire();
    EXPECT_EQ(proxy.Defini, c.defini) << c.contenu;
    EXPECT_EQ(proxy.AccesDirect, c.direct) << c.contenu;
    EXPECT_EQ(proxy.Serveur, c.serveur) << c.contenu;
    EXPECT_EQ(proxy.Exceptions, c.exceptions) << c.contenu;
  }
  std::filesystem::remove(Fichier());
  EXPECT_FALSE(ProxyConfigHttp::Lire().Defini);
}

TEST_F(ConfigurationProxy, FichiersHorsDeLeurForme) {
  struct Cas {
    const char* contenu;
    int ligne;
  };
  const Cas kCas[] = {
      {"serveur=relais\n", 1},
      {"acces=aucun\n", 1},
      {"acces=direct\nserveur=relais\n", 2},
      {"acces=proxy\n", 2},
      {"acces=proxy\nserveur=\n", 3},
      {"acces=proxy\nserveur=a\nserveur=b\n", 3},
      {"acces=direct\r\n", 1},
      {"acces=direct\n\n", 2},
      {"acces=proxy\nserveur=a\nport=8080\n", 3},
  };
  for (const Cas& c : kCas) {
    Ecrire(c.contenu);
    try {
      ProxyConfigHttp::Lire();
      ADD_FAILURE() << c.contenu;
    } catch (const EExceptionConfigurationHttp& E) {
      EXPECT_EQ(E.Code(), 13) << c.contenu;
      EXPECT_EQ(VersUtf8(E.Message()),
                "L'interrogation du service de configuration du serveur HTTP a échoué (0x0000000D) : Le fichier \"" +
                    Fichier() + "\" n'est pas dans sa forme à la ligne " + std::to_string(c.ligne))
          << c.contenu;
    }
  }
  // The program's start keeps the environment's proxy.
  EXPECT_THROW(ProxyConfigHttp::Charger(), EExceptionConfigurationHttp);
  EXPECT_FALSE(ProxyHttp().Defini);
}

TEST_F(ConfigurationProxy, EnregistrementRefuseSansRienChanger) {
  TProxyHttp proxy;
  proxy.Defini = true;
  proxy.AccesDirect = false;
  proxy.Serveur = u"relais:8080";
  ProxyConfigHttp::Enregistrer(proxy);
  const std::string avant = Lire();
  EXPECT_EQ(avant, "acces=proxy\nserveur=relais:8080\nexceptions=\n");
  // A text that would add a line of its own, and a proxy without a server.
  for (const char16_t* serveur : {u"relais:8080\nacces=direct", u""}) {
    TProxyHttp refuse = proxy;
    refuse.Serveur = serveur;
    try {
      ProxyConfigHttp::Enregistrer(refuse);
      ADD_FAILURE() << VersUtf8(serveur);
    } catch (const EExceptionConfigurationHttp& E) {
      EXPECT_EQ(E.Code(), 87);
    }
    EXPECT_EQ(Lire(), avant);
    EXPECT_EQ(ProxyHttp().Serveur, u"relais:8080");
  }
  ProxyConfigHttp::Charger();
  EXPECT_EQ(ProxyHttp().Serveur, u"relais:8080");
}

}  // namespace ProxyConfigHttpTest
