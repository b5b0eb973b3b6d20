#include "http/confighttp/FrameConfigHttp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Repertoire.h"
#include "http/confighttp/ConsoleConfigHttp.h"
#include "http/confighttp/ProxyConfigHttp.h"
#include "platform/BoucleMessages.h"
#include "platform/MagasinCertificats.h"
#include "platform/RequetesHttp.h"

namespace FrameConfigHttpTest {

// A data root of its own and three certificates made by openssl: a server
// certificate (server-authentication purpose) with its key in a PKCS #12
// protected by "secret", a client certificate with its key in a PKCS #12
// without that purpose, and a server certificate alone, in DER and PEM.
class FrameConfigHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/frame-config-http-XXXXXX";
    FRacine = mkdtemp(modele);
    TDirectory::FixerRacineDonnees(DepuisUtf8(FRacine + "/donnees"));
    const std::string courbe = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2";
    Openssl("req -x509" + courbe + " -keyout serveur.cle -out serveur.pem -subj '/CN=Serveur de rappel'" +
            " -addext extendedKeyUsage=serverAuth");
    Openssl("pkcs12 -export -inkey serveur.cle -in serveur.pem -passout pass:secret -out serveur.p12");
    Openssl("req -x509" + courbe + " -keyout client.cle -out client.pem -subj '/CN=Poste client'" +
            " -addext extendedKeyUsage=clientAuth");
    Openssl("pkcs12 -export -inkey client.cle -in client.pem -passout pass:secret -out client.p12");
    Openssl("req -x509" + courbe + " -keyout seul.cle -out seul.pem -subj '/CN=Sans cle'" +
            " -addext extendedKeyUsage=serverAuth");
    Openssl("x509 -in seul.pem -outform DER -out seul.der");
    FServeur = Empreinte("serveur.pem");
    FClient = Empreinte("client.pem");
    FSeul = Empreinte("seul.pem");
    DefinirProxyHttp(TProxyHttp());
  }
  void TearDown() override {
    DefinirProxyHttp(TProxyHttp());
    TDirectory::FixerRacineDonnees(Chaine());
    std::filesystem::remove_all(FRacine);
  }

  void Openssl(const std::string& AArguments) {
    const std::string commande = "cd " + FRacine + " && openssl " + AArguments + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(commande.c_str()), 0) << AArguments;
  }
  std::string Empreinte(const std::string& APem) {
    const std::string sortie = FRacine + "/empreinte.txt";
    const std::string commande =
        "cd " + FRacine + " && openssl x509 -in " + APem + " -noout -fingerprint -sha1 > " + sortie + " 2>/dev/null";
    EXPECT_EQ(std::system(commande.c_str()), 0) << APem;
    std::string texte = Lire(sortie);
    texte = texte.substr(texte.find('=') + 1);
    std::string empreinte;
    for (const char c : texte)
      if (std::isxdigit(static_cast<unsigned char>(c))) empreinte += c;
    return empreinte;
  }
  static std::string Lire(const std::string& AChemin) {
    std::ifstream fichier(AChemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
  }
  std::string Fichier(const std::string& ANom) const { return FRacine + "/" + ANom; }
  std::string Configuration(const std::string& ANom) const { return FRacine + "/donnees/configuration-http/" + ANom; }
  std::string Magasin(const std::string& ANom) const { return Configuration("magasins/MY/" + ANom); }
  static unsigned Mode(const std::string& AChemin) {
    struct stat etat {};
    return ::stat(AChemin.c_str(), &etat) == 0 ? (etat.st_mode & 07777) : 0xFFFF;
  }

  TEnvironnementConfigHttp Environnement(bool AAdministrateur = true, bool AIPv4 = true, bool AIPv6 = true) {
    TEnvironnementConfigHttp environnement;
    environnement.EstAdministrateur = [AAdministrateur] { return AAdministrateur; };
    environnement.Familles = [AIPv4, AIPv6] {
      TFamillesAdressesIP familles;
      familles.IPv4 = AIPv4;
      familles.IPv6 = AIPv6;
      return familles;
    };
    environnement.Variable = [this](ChaineVue ANom, Chaine& AValeur) {
      const auto trouvee = FVariables.find(VersUtf8(ANom));
      if (trouvee == FVariables.end()) return false;
      AValeur = DepuisUtf8(trouvee->second);
      return true;
    };
    return environnement;
  }

  // The frame driven by the input's lines; the output is what it wrote.
  struct Session {
    Session(const std::string& AEntree, TEnvironnementConfigHttp AEnvironnement)
        : FEntree(AEntree), FConsole(FEntree, FSortie, false), FFrame(FConsole, std::move(AEnvironnement)) {}
    // Runs the commands until the input ends; the errors that reach the
    // application are kept.
    void Executer() {
      Chaine ligne;
      while (FConsole.LireLigne(ligne)) {
        try {
          if (!FFrame.ExecuterCommande(ligne)) return;
        } catch (const Exception& E) {
          FErreurs.push_back(VersUtf8(E.Message()));
        }
      }
    }
    std::string Sortie() const { return FSortie.str(); }
    std::istringstream FEntree;
    std::ostringstream FSortie;
    TConsoleConfigHttp FConsole;
    TFrameConfigHttp FFrame;
    std::vector<std::string> FErreurs;
  };

  std::string FRacine;
  std::string FServeur;
  std::string FClient;
  std::string FSeul;
  std::map<std::string, std::string> FVariables;
};

bool Contient(const std::string& ATexte, const std::string& AAttendu) {
  return ATexte.find(AAttendu) != std::string::npos;
}

size_t Occurrences(const std::string& ATexte, const std::string& AAttendu) {
  size_t nombre = 0;
  for (size_t p = ATexte.find(AAttendu); p != std::string::npos; p = ATexte.find(AAttendu, p + 1)) ++nombre;
  return nombre;
}

TEST_F(FrameConfigHttp, ImportPkcs12PuisLiaisonsDesDeuxFamilles) {
  Session s("importer " + Fichier("serveur.p12") + "\nsecret\nlier " + FServeur + " 8443\n",
            Environnement());
  s.Executer();
  EXPECT_TRUE(s.FErreurs.empty()) << s.FErreurs.front();
  const std::string sortie = s.Sortie();
  EXPECT_TRUE(Contient(sortie, "Mot de passe : Certificats importés avec succès\n")) << sortie;
  // The password never reaches the screen.
  EXPECT_FALSE(Contient(sortie, "secret"));
  EXPECT_EQ(Mode(Magasin(FServeur + ".cle")), 0600u);
  EXPECT_EQ(Mode(Magasin(FServeur + ".pem")), 0644u);
  EXPECT_EQ(Mode(Configuration("magasins/MY")), 0755u);
  EXPECT_EQ(Mode(Configuration("")), 0755u);
  EXPECT_TRUE(Contient(sortie, "  1. 0.0.0.0:8443 | Serveur de rappel\n  2. [::]:8443 | Serveur de rappel\n"));
  EXPECT_TRUE(Contient(sortie, "Liaisons créées avec succès\n"));
  EXPECT_EQ(Lire(Configuration("liaisons-certificats.txt")),
            "0.0.0.0:8443 " + FServeur + " {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}\n[::]:8443 " + FServeur +
                " {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}\n");
  EXPECT_EQ(Mode(Configuration("liaisons-certificats.txt")), 0644u);
  EXPECT_TRUE(Contient(sortie, "[Créer des liaisons IP V4 et IP V6 pour ce port ...]"));
}

TEST_F(FrameConfigHttp, MauvaisMotDePasseNAjouteRien) {
  Session s("importer " + Fichier("serveur.p12") + "\nfaux\nimporter " + Fichier("absent.p12") + "\nx\n",
            Environnement());
  s.Executer();
  ASSERT_EQ(s.FErreurs.size(), 2u);
  EXPECT_EQ(s.FErreurs[0], "Échec de l'importation (0x00000056) : Le mot de passe du fichier PKCS #12 est incorrect");
  EXPECT_EQ(s.FErreurs[1].rfind("Échec de l'importation (0x00000002) : ", 0), 0u) << s.FErreurs[1];
  EXPECT_FALSE(Contient(s.Sortie(), "Certificats importés avec succès"));
  EXPECT_TRUE(std::filesystem::is_empty(Magasin("")));
}

TEST_F(FrameConfigHttp, CertificatSeulImporteEnDerOuPemMaisSansCle) {
  for (const char* fichier : {"seul.der", "seul.pem"}) {
    std::filesystem::remove_all(Configuration(""));
    Session s("importer " + Fichier(fichier) + "\n\nlier " + FSeul + "\ncertificats\n", Environnement());
    s.Executer();
    EXPECT_TRUE(s.FErreurs.empty()) << fichier;
    const std::string sortie = s.Sortie();
    EXPECT_TRUE(Contient(sortie, "Certificats importés avec succès\n")) << fichier;
    EXPECT_TRUE(Contient(sortie, "Ce certificat ne convient pas car il n'y a pas de clé privée associée.\n"))
        << fichier;
    EXPECT_TRUE(Contient(sortie, "  " + FSeul + " Sans cle\n")) << sortie;
    EXPECT_FALSE(std::filesystem::exists(Magasin(FSeul + ".cle")));
    EXPECT_FALSE(std::filesystem::exists(Configuration("liaisons-certificats.txt")));
  }
  // Neither PKCS #12 nor a certificate.
  std::ofstream(Fichier("texte.txt")) << "ni l'un ni l'autre";
  Session s("importer " + Fichier("texte.txt") + "\n\n", Environnement());
  s.Executer();
  ASSERT_EQ(s.FErreurs.size(), 1u);
  EXPECT_EQ(s.FErreurs[0].rfind("Échec de l'importation (0x0000000D) : Le fichier n'est ni un fichier PKCS #12", 0),
            0u)
      << s.FErreurs[0];
}

TEST_F(FrameConfigHttp, CertificatSansRoleDeServeurRefuse) {
  Session s("importer " + Fichier("client.p12") + "\nsecret\nlier " + FClient + " 8443\nlier " +
                std::string(40, '0') + "\nlier zz\nlier " + FClient + " 70000\n",
            Environnement());
  s.Executer();
  const std::string sortie = s.Sortie();
  EXPECT_TRUE(Contient(sortie,
                       "Ce certificat ne convient pas car il n'a pas pour rôle de garantir l'identité d'un serveur "
                       "distant.\n"));
  EXPECT_TRUE(Contient(sortie, "Aucun certificat d'empreinte " + std::string(40, '0') + " dans le magasin MY\n"));
  EXPECT_TRUE(Contient(sortie, "Empreinte incorrecte : zz"));
  EXPECT_TRUE(Contient(sortie, "Port IP incorrect : 70000"));
  EXPECT_FALSE(std::filesystem::exists(Configuration("liaisons-certificats.txt")));
}

struct CasFamilles {
  const char* nom;
  bool ipv4;
  bool ipv6;
  const char* liaisons;
  const char* message;
  const char* bouton;
};

TEST_F(FrameConfigHttp, LiaisonsSelonLesFamillesDuPoste) {
  const CasFamilles cas[] = {
      {"IPv6 seul", false, true, "  1. [::]:443 | Serveur de rappel\n", "Liaison créée avec succès\n",
       "[Créer une liaison IP V6 pour ce port ...]"},
      {"IPv4 seul", true, false, "  1. 0.0.0.0:443 | Serveur de rappel\n", "Liaison créée avec succès\n",
       "[Créer une liaison IP V4 pour ce port ...]"},
  };
  for (const CasFamilles& c : cas) {
    std::filesystem::remove_all(Configuration(""));
    Session s("importer " + Fichier("serveur.p12") + "\nsecret\nlier " + FServeur + "\n",
              Environnement(true, c.ipv4, c.ipv6));
    s.Executer();
    const std::string sortie = s.Sortie();
    EXPECT_TRUE(Contient(sortie, c.liaisons)) << c.nom << "\n" << sortie;
    EXPECT_TRUE(Contient(sortie, c.message)) << c.nom;
    EXPECT_TRUE(Contient(sortie, c.bouton)) << c.nom;
    EXPECT_FALSE(Contient(sortie, "  2. ")) << c.nom;
  }
  std::istringstream entree;
  std::ostringstream sortie;
  TConsoleConfigHttp console(entree, sortie, false);
  try {
    TFrameConfigHttp frame(console, Environnement(true, false, false));
    ADD_FAILURE() << "un poste sans IP V4 ni IP V6";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Aucun des deux protocoles IP V4 et IP V6 n'est activé sur ce poste");
  }
}

TEST_F(FrameConfigHttp, SuppressionConfirmeeEtCertificatDisparu) {
  Session s("importer " + Fichier("serveur.p12") + "\nsecret\nlier " + FServeur + " 8443\nsupprimer 2\nn\n" +
                "afficher 1\nsupprimer 2\no\nsupprimer 5\n",
            Environnement());
  s.Executer();
  std::string sortie = s.Sortie();
  EXPECT_EQ(Occurrences(sortie,
                        "Confirmez-vous la suppression de cette liaison avec le certificat Serveur de rappel ? (o/n)"),
            2u);
  EXPECT_TRUE(Contient(sortie, "Sujet : CN = Serveur de rappel\n")) << sortie;
  EXPECT_TRUE(Contient(sortie, "Empreinte SHA-1 : " + FServeur + "\n"));
  EXPECT_TRUE(Contient(sortie, "La liaison avec le certificat Serveur de rappel a été supprimée.\n"));
  EXPECT_TRUE(Contient(sortie, "Aucune liaison ne porte le numéro 5"));
  EXPECT_EQ(Lire(Configuration("liaisons-certificats.txt")),
            "0.0.0.0:8443 " + FServeur + " {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}\n");

  // The certificate goes from the store: the binding stays, its
  // certificate is not found.
  std::filesystem::remove(Magasin(FServeur + ".pem"));
  Session apres("afficher 1\n", Environnement());
  apres.Executer();
  sortie = apres.Sortie();
  EXPECT_TRUE(Contient(sortie, "  1. 0.0.0.0:8443 | Certificat introuvable\n"));
  EXPECT_TRUE(Contient(sortie, "Certificat " + FServeur +
                                   " introuvable dans le magasin de certificats MY de l'ordinateur local\n"));
}

TEST_F(FrameConfigHttp, ProxyEnregistreReluEtApplique) {
  FVariables["http_proxy"] = "http://relais.lycee:3128";
  Session s("proxy relais.academie:8080 <local>;*.lycee.fr\nproxy direct\n", Environnement());
  const std::string avant = s.Sortie();
  EXPECT_TRUE(Contient(avant, "Aucune configuration enregistrée"));
  EXPECT_TRUE(Contient(avant, "  [ ] Accéder à Internet directement\n"));
  EXPECT_TRUE(Contient(avant, "  Détecter automatiquement les paramètres de connexion : Non\n"
                              "  URL de configuration automatique : (vide)\n  Serveur proxy : http://relais.lycee:3128\n"
                              "  Ne pas utiliser de proxy pour les adresses commençant par : (vide)\n"));
  Chaine ligne;
  ASSERT_TRUE(s.FConsole.LireLigne(ligne));
  s.FFrame.ExecuterCommande(ligne);
  EXPECT_EQ(Lire(Configuration("proxy.txt")), "acces=proxy\nserveur=relais.academie:8080\nexceptions=<local>;*.lycee.fr\n");
  EXPECT_TRUE(ProxyHttp().Defini);
  EXPECT_FALSE(ProxyHttp().AccesDirect);
  EXPECT_EQ(ProxyHttp().Serveur, u"relais.academie:8080");
  const TProxyHttp relu = ProxyConfigHttp::Lire();
  EXPECT_EQ(relu.Exceptions, u"<local>;*.lycee.fr");
  EXPECT_TRUE(Contient(s.Sortie().substr(avant.size()),
                       "  [ ] Accéder à Internet directement\n  Serveur proxy : relais.academie:8080\n"
                       "  Ne pas utiliser de proxy pour les adresses commençant par : <local>;*.lycee.fr\n"));
  s.Executer();
  EXPECT_EQ(Lire(Configuration("proxy.txt")), "acces=direct\n");
  EXPECT_TRUE(ProxyHttp().AccesDirect);
  EXPECT_TRUE(Contient(s.Sortie(), "  [x] Accéder à Internet directement\n  Serveur proxy : \n"));
}

TEST_F(FrameConfigHttp, EnregistrementDuProxyEnEchec) {
  // A folder where the setting's file goes: the renaming fails.
  std::filesystem::create_directories(Configuration("proxy.txt"));
  Session s("proxy relais:8080\n", Environnement());
  const size_t debut = s.Sortie().size();
  s.Executer();
  const std::string sortie = s.Sortie().substr(debut);
  const std::string message = "Échec de l'enregistrement de la configuration (0x00000015) : Is a directory\n";
  ASSERT_TRUE(Contient(sortie, message)) << sortie;
  // The listing is written again after the failure.
  EXPECT_TRUE(Contient(sortie.substr(sortie.find(message)), "== Préfixes d'URL réservés ==\n"));
  EXPECT_FALSE(ProxyHttp().Defini);

  // A file that is not in its form: the group is disabled with the reason.
  std::filesystem::remove_all(Configuration("proxy.txt"));
  std::ofstream(Configuration("proxy.txt")) << "acces=proxy\nport=1\n";
  Session lue("", Environnement());
  EXPECT_TRUE(Contient(lue.Sortie(), "Configuration par défaut des proxies en utilisant WinHttp : L'interrogation du "
                                     "service de configuration du serveur HTTP a échoué (0x0000000D) : Le fichier \""))
      << lue.Sortie();
  EXPECT_THROW(ProxyConfigHttp::Charger(), EExceptionConfigurationHttp);
}

TEST_F(FrameConfigHttp, NonAdministrateurConsulteSeulement) {
  Session admin("importer " + Fichier("serveur.p12") + "\nsecret\nlier " + FServeur + " 8443\n", Environnement());
  admin.Executer();
  const std::string liaisons = Lire(Configuration("liaisons-certificats.txt"));
  Session s("importer " + Fichier("serveur.p12") + "\nlier " + FServeur + " 9443\nsupprimer 1\nproxy direct\n" +
                "afficher 1\ncertificats\nactualiser\n",
            Environnement(false));
  s.Executer();
  const std::string sortie = s.Sortie();
  EXPECT_EQ(Occurrences(sortie, "Il faut être administrateur Windows pour modifier les réservations d'URL. Vous ne "
                                "pourrez que consulter les réservations.\n"),
            1u);
  EXPECT_EQ(sortie.find("Il faut être administrateur"), 0u);
  for (const char* commande : {"importer", "lier", "supprimer", "proxy"})
    EXPECT_TRUE(Contient(sortie, std::string("La commande ") + commande + " n'est pas disponible")) << commande;
  EXPECT_FALSE(Contient(sortie, "Cliquez ici pour réserver un nouveau préfixe d'URL"));
  EXPECT_TRUE(Contient(sortie, "Sujet : CN = Serveur de rappel\n"));
  EXPECT_TRUE(Contient(sortie, "  " + FServeur + " Serveur de rappel (avec sa clé privée)\n"));
  EXPECT_EQ(Occurrences(sortie, "  1. 0.0.0.0:8443 | Serveur de rappel\n"), 2u);
  EXPECT_EQ(Lire(Configuration("liaisons-certificats.txt")), liaisons);
  EXPECT_FALSE(std::filesystem::exists(Configuration("proxy.txt")));
}

TEST_F(FrameConfigHttp, ReservationDemandeeParLHote) {
  const std::string attendu =
      "La réservation du préfixe d'URL http://+:8080/cas/ a échoué (0x00000032) : Les réservations d'URL n'existent "
      "pas sous Linux";
  for (const bool administrateur : {true, false}) {
    Session s("", Environnement(administrateur));
    s.FFrame.DefinirUrlAReserver(u"http://+:8080/cas/");
    // Posted: nothing before the loop runs.
    EXPECT_FALSE(Contient(s.Sortie(), "http://+:8080/cas/"));
    while (TraiterMessagePret()) {
    }
    EXPECT_EQ(Occurrences(s.Sortie(), attendu), administrateur ? 1u : 0u) << s.Sortie();
  }
}

TEST_F(FrameConfigHttp, ReservationPosteeApresLaFrameSansEffet) {
  std::istringstream entree;
  std::ostringstream sortie;
  TConsoleConfigHttp console(entree, sortie, false);
  {
    TFrameConfigHttp frame(console, Environnement());
    frame.DefinirUrlAReserver(u"http://+:80/");
  }
  const size_t avant = sortie.str().size();
  while (TraiterMessagePret()) {
  }
  EXPECT_EQ(sortie.str().size(), avant);
}

TEST_F(FrameConfigHttp, CommandesInconnuesEtFinDeLEntree) {
  Session s("\nbonjour\nimporter\nquitter\nproxy direct\n", Environnement());
  s.Executer();
  const std::string sortie = s.Sortie();
  EXPECT_TRUE(Contient(sortie, "Commande inconnue : bonjour\n"));
  EXPECT_TRUE(Contient(sortie, "Commande inconnue : importer\n"));
  // "quitter" closes: the command after it is not run.
  EXPECT_FALSE(std::filesystem::exists(Configuration("proxy.txt")));
  // A confirmation that meets the end of the input answers No.
  std::istringstream entree;
  std::ostringstream ecrit;
  TConsoleConfigHttp console(entree, ecrit, false);
  EXPECT_FALSE(console.Confirmer(u"Vraiment ?"));
  EXPECT_EQ(ecrit.str(), "Vraiment ? (o/n) \n");
}

}  // namespace FrameConfigHttpTest
