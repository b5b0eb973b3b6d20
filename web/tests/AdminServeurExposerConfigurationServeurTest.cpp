#include "web/AdminServeurExposerConfigurationServeur.h"

#include <gtest/gtest.h>

#include <string>

#include "link/ConfigurationFichierExterneServeurHttp.h"
#include "web/tests/ReglagesConsoleEssai.h"

namespace AdminServeurExposerConfigurationServeurTest {

namespace {

constexpr const char16_t* kPort = IJvAdminServeurHttpConfigurationServeur::cNomPort;

class ConfigurationServeur : public ReglagesConsoleEssai {
 protected:
  std::string AjouterRepertoire(const std::string& ACategorie, const std::string& ARepertoire) {
    return Appeler(kPort, "AjouterRepertoiresFichiersExternes",
                   Texte("ACategorie", ACategorie) + Texte("ARepertoireAbsolu", ARepertoire));
  }
  std::string SetConnexion(const std::string& ADesignation, const std::string& AAdresse, const std::string& APort) {
    TInfosConnexionExterneClientLourd infos{DepuisUtf8(ADesignation), DepuisUtf8(AAdresse), DepuisUtf8(APort)};
    void* arguments[] = {&infos};
    const TInterfaceSoap& description = IJvAdminServeurHttpConfigurationServeur::Description();
    const std::string requete = Registre.EnveloppeAppel(description, 1, arguments);
    return Registre.Executer(Chaine(kPort) + u"#SetInfosConnexionExterneClientLourd", requete);
  }
  static size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
    size_t nombre = 0;
    for (size_t i = ATexte.find(AMotif); i != std::string::npos; i = ATexte.find(AMotif, i + 1)) ++nombre;
    return nombre;
  }
};

}  // namespace

TEST_F(ConfigurationServeur, RepertoireDUneCategorieRemplace) {
  int avant = Enregistrements();
  EXPECT_EQ(Faute(AjouterRepertoire("DOCUMENTJOINT", "/srv/ecole/premier")), "");
  EXPECT_EQ(Enregistrements(), avant + 1);
  EXPECT_EQ(Faute(AjouterRepertoire("DOCUMENTJOINT", "/srv/ecole/second")), "");
  EXPECT_EQ(Faute(AjouterRepertoire("INTERNETCATEGORIE", "/srv/ecole/categories")), "");
  EXPECT_EQ(Enregistrements(), avant + 3);
  const std::string fichier = Fichier();
  EXPECT_EQ(Occurrences(fichier, "<FICHIERSEXTERNES>"), 1u) << fichier;
  EXPECT_EQ(Occurrences(fichier, "<DOCUMENTJOINT>"), 1u) << fichier;
  EXPECT_EQ(fichier.find("premier"), std::string::npos) << fichier;
  EXPECT_NE(fichier.find("<DOCUMENTJOINT>/srv/ecole/second</DOCUMENTJOINT>"), std::string::npos) << fichier;
  // Where the external files are looked for.
  EXPECT_EQ(TConfigurationFichierExterneServeurHttp::RepertoireParametre(u"DOCUMENTJOINT"), u"/srv/ecole/second");
  EXPECT_EQ(TConfigurationFichierExterneServeurHttp::RepertoireParametre(u"INTERNETCATEGORIE"),
            u"/srv/ecole/categories");
}

TEST_F(ConfigurationServeur, CategorieQuiNEstPasUnNomRefusee) {
  EXPECT_EQ(Faute(AjouterRepertoire("DOCUMENTJOINT", "/srv/ecole")), "");
  const std::string fichier = Fichier();
  const int avant = Enregistrements();
  for (const char* categorie : {"", "1ABC", "A B", "A/B", "x:DOCUMENTJOINT"}) {
    const std::string reponse = AjouterRepertoire(categorie, "/srv/autre");
    EXPECT_NE(Faute(reponse), "") << categorie;
    EXPECT_NE(reponse.find("faultcode"), std::string::npos) << reponse;
  }
  EXPECT_EQ(Faute(AjouterRepertoire("x:DOCUMENTJOINT", "/srv/autre")),
            "Nom de catégorie incorrect : \"x:DOCUMENTJOINT\".");
  EXPECT_EQ(Enregistrements(), avant);
  EXPECT_EQ(Fichier(), fichier);
  EXPECT_EQ(TConfigurationFichierExterneServeurHttp::RepertoireParametre(u"DOCUMENTJOINT"), u"/srv/ecole");
}

TEST_F(ConfigurationServeur, ConnexionExterneDuClientLourd) {
  const int avant = Enregistrements();
  EXPECT_EQ(Faute(SetConnexion("Lycée Test", "ecole.example.org", "80a8")), "");
  // Each setter saves the group.
  EXPECT_EQ(Enregistrements(), avant + 3);
  EXPECT_EQ(ClientRiche->GetDesignation(), u"Lycée Test");
  EXPECT_EQ(ClientRiche->GetAdresseExterne(), u"ecole.example.org");
  EXPECT_EQ(ClientRiche->GetPortExterne(), u"808");
  EXPECT_NE(Fichier().find("<PORTEXTERNE>808</PORTEXTERNE>"), std::string::npos) << Fichier();
  // No digits: no port.
  EXPECT_EQ(Faute(SetConnexion("Lycée Test", "ecole.example.org", "")), "");
  EXPECT_EQ(ClientRiche->GetPortExterne(), u"");
}

TEST_F(ConfigurationServeur, PortHorsDesPortsRefuseSansRienChanger) {
  ASSERT_EQ(Faute(SetConnexion("Avant", "avant.example.org", "8080")), "");
  const int avant = Enregistrements();
  for (const char* port : {"0", "65536", "99999999999999999999", "0x0"}) {
    const std::string reponse = SetConnexion("Après", "apres.example.org", port);
    EXPECT_EQ(Faute(reponse), std::string("Port incorrect : \"") + port +
                                  "\" (un nombre de 1 à 65535 est attendu).")
        << reponse;
  }
  EXPECT_EQ(Enregistrements(), avant);
  EXPECT_EQ(ClientRiche->GetDesignation(), u"Avant");
  EXPECT_EQ(ClientRiche->GetPortExterne(), u"8080");
  EXPECT_EQ(Faute(SetConnexion("Après", "apres.example.org", "00065535")), "");
  EXPECT_EQ(ClientRiche->GetPortExterne(), u"00065535");
}

TEST_F(ConfigurationServeur, SansParametresRienNeSePasse) {
  TearDown();
  const std::string fichier = Fichier();
  EXPECT_EQ(Faute(AjouterRepertoire("DOCUMENTJOINT", "/srv/ecole")), "");
  EXPECT_EQ(Faute(SetConnexion("Lycée", "ecole.example.org", "80")), "");
  EXPECT_EQ(Fichier(), fichier);
  EXPECT_EQ(ClientRiche->GetDesignation(), u"");
}

}  // namespace AdminServeurExposerConfigurationServeurTest
