// The update check against a stand-in of the update service over HTTPS
// (tools/DoubleInfosDynamiques), whose certificate comes from an authority
// the test makes with openssl and trusts through the settings; the setup
// program is a shell script signed with an Ed25519 key made the same way.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/ObjRegistre.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/ConnexiteReseau.h"
#include "platform/Environnement.h"
#include "platform/ProcessusEnfant.h"
#include "platform/SignatureEd25519.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "shell/I_JournalEvenements.h"
#include "shell/MajLogicielSW.h"
#include "shell/OptionsProduits.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "shell/tests/JournauxEvenementsEssai.h"

namespace MajLogicielSWTest {

namespace fs = std::filesystem;
using Type_ProduitMorvaneKelsa::CreerVersion;

std::string Lire(const fs::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
}

std::string DossierSources() {
  return DossierSourcesEssai();
}

// The test authority and the service's certificate for 127.0.0.1, another
// authority, and the maker's Ed25519 key pair with another one.
class TPki {
 public:
  TPki() {
    Dossier = fs::temp_directory_path() / ("maj-essai-" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    const std::string commandes =
        "cd '" + Dossier.string() + "' && " +
        "openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj '/CN=Autorite Essai' && "
        "openssl req -x509 -newkey rsa:2048 -nodes -keyout ca2.key -out ca2.pem -days 2 -subj '/CN=Autre' && "
        "openssl req -newkey rsa:2048 -nodes -keyout srv.key -out srv.csr -subj '/CN=127.0.0.1' && "
        "printf 'subjectAltName=IP:127.0.0.1\\n' > srv.ext && "
        "openssl x509 -req -in srv.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out srv.pem -days 2 "
        "-extfile srv.ext && "
        "openssl genpkey -algorithm ed25519 -out editeur.key && "
        "openssl pkey -in editeur.key -pubout -out editeur.pub && "
        "openssl genpkey -algorithm ed25519 -out autre.key";
    Pret = std::system(("(" + commandes + ") >/dev/null 2>&1").c_str()) == 0;
  }
  ~TPki() {
    std::error_code erreur;
    fs::remove_all(Dossier, erreur);
  }
  // Signs AFichier with a key of the folder into AFichier.sig.
  bool Signer(const fs::path& AFichier, const std::string& ACle) const {
    const std::string commande = "openssl pkeyutl -sign -rawin -inkey '" + (Dossier / ACle).string() + "' -in '" +
                                 AFichier.string() + "' -out '" + AFichier.string() + ".sig' >/dev/null 2>&1";
    return std::system(commande.c_str()) == 0;
  }
  Chaine Chemin(const char* ANom) const { return DepuisUtf8((Dossier / ANom).string()); }

  fs::path Dossier;
  bool Pret = false;
};

TPki& Pki() {
  static TPki pki;
  return pki;
}

// Every description and detail of the journal, one after the other.
std::string Tout(const TJournauxEvenementsEssai& AJournaux) {
  std::string texte;
  for (const auto& e : AJournaux.Evenements) texte += VersUtf8(e.Description) + "|" + VersUtf8(e.Detail) + "\n";
  return texte;
}

// The stand-in service on a free port, ended with the test.
class TServiceEssai {
 public:
  bool Demarrer(const std::string& AFichiers) {
    const TPki& pki = Pki();
    if (!FProcessus.Lancer({"/usr/bin/python3",
                            DossierSources() + "/tools/DoubleInfosDynamiques/double_infos_dynamiques.py",
                            "--certificat", (pki.Dossier / "srv.pem").string(), "--cle",
                            (pki.Dossier / "srv.key").string(), "--fichiers", AFichiers}))
      return false;
    std::string ligne;
    if (!FProcessus.LireLigne(ligne, std::chrono::seconds(20)) || ligne.rfind("PORT ", 0) != 0) return false;
    Port = std::stoi(ligne.substr(5));
    return true;
  }
  // Sets the next answers and collects what came since the previous case:
  // the calls' lines and the files fetched.
  std::vector<std::string> Cas(const std::string& AJson) {
    std::vector<std::string> recu;
    FProcessus.EcrireLigne(AJson);
    std::string ligne;
    while (FProcessus.LireLigne(ligne, std::chrono::seconds(10)) && ligne != "CAS") recu.push_back(ligne);
    return recu;
  }
  Chaine Url(const std::string& AChemin = "/soapInfos.php") const {
    return DepuisUtf8("https://127.0.0.1:" + std::to_string(Port) + AChemin);
  }
  int Port = 0;

 private:
  TProcessusEnfant FProcessus;
};

std::string Json(const std::string& ATexte) {
  std::string texte = "\"";
  for (char c : ATexte) {
    if (c == '"' || c == '\\') texte += '\\';
    texte += c;
  }
  return texte + "\"";
}

std::string Reponse(const std::string& ADocument) { return "{\"reponse\": " + Json(ADocument) + "}"; }

std::string MiseAJour(const std::string& AVersion, const std::string& AUrl = "https://127.0.0.1/x",
                      const std::string& ARacine = "MiseAJour") {
  std::string numeros[4];
  size_t debut = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t fin = AVersion.find('.', debut);
    numeros[i] = AVersion.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    debut = fin == std::string::npos ? AVersion.size() : fin + 1;
  }
  return "<" + ARacine + "><URLDetailMAJ>https://exemple.fr/nouveautes</URLDetailMAJ><URL>" + AUrl +
         "</URL><VersionCommerciale>VIRAMEL 2011</VersionCommerciale><Version>" + numeros[0] +
         "</Version><SousVersion>" + numeros[1] + "</SousVersion><Release>" + numeros[2] +
         "</Release><SousRelease>" + numeros[3] + "</SousRelease><DateMAJ>12/12/2026</DateMAJ></" + ARacine + ">";
}

const TypeMajOptionsRecherche kExacte{MajOR_VersionExacte};
const TypeVersion kServeur = CreerVersion({21, 0, 0, 16});

class MajLogicielSW : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Pki().Pret);
    FOptions = GOptionsCommunProduits;
    FParametres = GParametresMiseAJour;
    FTemporaire = FDossier.Chemin("tmp/");
    fs::create_directories(FTemporaire);
    fs::create_directories(FDossier.Chemin("fichiers"));
    const char* tmp = std::getenv("TMPDIR");
    FAncienTmp = tmp != nullptr ? tmp : "";
    ::setenv("TMPDIR", FTemporaire.c_str(), 1);
    Journaux = IPtr<TJournauxEvenementsEssai>(new TJournauxEvenementsEssai);
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, IPtr<IInterface>(Journaux.get()));
    ASSERT_TRUE(Service.Demarrer(FDossier.Chemin("fichiers")));
    GParametresMiseAJour.UrlServiceWeb = Service.Url();
    GParametresMiseAJour.FichierAutorites = Pki().Chemin("ca.pem");
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    ObjRegistre::LibererRegistre();
    GOptionsCommunProduits = FOptions;
    GParametresMiseAJour = FParametres;
    if (FAncienTmp.empty())
      ::unsetenv("TMPDIR");
    else
      ::setenv("TMPDIR", FAncienTmp.c_str(), 1);
  }
  // The calls the service received since the last case, for the next case.
  std::vector<std::string> Appels(const std::string& ACasSuivant = "{}") { return Service.Cas(ACasSuivant); }
  bool TemporaireVide() const { return fs::is_empty(FTemporaire); }

  DossierEssaiConfiguration FDossier;
  TServiceEssai Service;
  IPtr<TJournauxEvenementsEssai> Journaux;
  std::string FTemporaire;

 private:
  TypeOptionsCommunProduits FOptions;
  TypeParametresMiseAJour FParametres;
  std::string FAncienTmp;
};

TEST_F(MajLogicielSW, QuestionDansLOrdre) {
  for (const bool test : {false, true}) {
    GOptionsCommunProduits.majautoserviceweb.testserveurmaj = test;
    Appels(Reponse(""));
    EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, kExacte, kServeur));
    const std::vector<std::string> appels = Appels();
    ASSERT_EQ(appels.size(), 1u);
    const std::string attendu =
        std::string("APPEL {\"chemin\": \"/soapInfos.php\", \"action\": "
                    "\"\\\"urn:InfosDynamiques-InfosDynamiquesPort#DemanderURLMiseAJour\\\"\", \"question\": "
                    "[\"DemandeUrlMaj\", [\"Produit\", \"VIRAMEL\"], [\"Composant\", \"RUROVERA\"], "
                    "[\"Langue\", \"fr\"], [\"Version\", \"21\"], [\"SousVersion\", \"0\"], [\"Release\", \"0\"], "
                    "[\"SousRelease\", \"16\"], [\"MagicKey\", \"") +
        VersUtf8(GParametresMiseAJour.MagicKey) + "\"]" + (test ? ", [\"Test\", \"true\"]" : "") + "]}";
    EXPECT_EQ(appels[0], attendu) << test;
  }
  // A version of two numbers travels with zeros.
  TMAJAuto maj(false, kExacte, CreerVersion({21, 1}));
  EXPECT_NE(VersUtf8(maj.DemandeXml()).find("<Version>21</Version><SousVersion>1</SousVersion><Release>0</Release>"
                                            "<SousRelease>0</SousRelease>"),
            std::string::npos);
}

TEST_F(MajLogicielSW, Decisions) {
  const struct {
    const char* nom;
    std::string reponse;
    bool lancement;
    const char* journalise;  // in the journal; null: nothing at all
  } cas[] = {
      {"rien propose", "", true, nullptr},
      {"version superieure", MiseAJour("21.0.0.16"), true, "Nouvelle mise à jour disponible : VIRAMEL 2011  0.0.16"},
      {"meme version", MiseAJour("21.0.0.15"), true, nullptr},
      {"version non produite", MiseAJour("21.0.0.14"), true, nullptr},
      {"version non produite demandee", MiseAJour("21.0.0.14"), false, nullptr},
      {"autre racine, automatique", MiseAJour("21.0.0.16", "https://x", "Autre"), true, nullptr},
      {"autre racine, demandee", MiseAJour("21.0.0.16", "https://x", "Autre"), false, "Version inconnue"},
  };
  for (const auto& c : cas) {
    Journaux->Evenements.clear();
    Appels(Reponse(c.reponse));
    EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, c.lancement, kExacte, kServeur)) << c.nom;
    EXPECT_EQ(Appels().size(), 1u) << c.nom;
    if (c.journalise == nullptr)
      EXPECT_TRUE(Journaux->Evenements.empty()) << c.nom << Tout(*Journaux);
    else
      EXPECT_NE(Tout(*Journaux).find(c.journalise), std::string::npos) << c.nom << Tout(*Journaux);
  }
  // Offered but not allowed to install: reported, with the details' link as text.
  Journaux->Evenements.clear();
  Appels(Reponse(MiseAJour("21.0.0.16")));
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, true, kExacte, kServeur));
  EXPECT_NE(Tout(*Journaux).find("Voir les améliorations apportées par cette mise à jour : "
                                  "https://exemple.fr/nouveautes"),
            std::string::npos);
  EXPECT_NE(Tout(*Journaux).find("n'est pas autorisée"), std::string::npos);
}

TEST_F(MajLogicielSW, RegleDeDecision) {
  const TypeVersion v = CreerVersion({21, 0, 0, 15});
  EXPECT_FALSE(TMAJAuto::EstAInstaller(v, TypeVersion(), kExacte, u"RUROVERA", u"VIRAMEL"));
  EXPECT_TRUE(TMAJAuto::EstAInstaller(v, CreerVersion({21, 0, 0, 16}), kExacte, u"RUROVERA", u"VIRAMEL"));
  EXPECT_TRUE(TMAJAuto::EstAInstaller(CreerVersion({21, 0}), v, kExacte, u"RUROVERA", u"VIRAMEL"));
  EXPECT_FALSE(TMAJAuto::EstAInstaller(v, v, kExacte, u"RUROVERA", u"VIRAMEL"));
  EXPECT_FALSE(TMAJAuto::EstAInstaller(v, v, TypeMajOptionsRecherche{MajOR_VersionSuperieure}, u"AUTRE", u"X"));
  EXPECT_FALSE(TMAJAuto::EstAInstaller(v, v, kExacte, u"SERVEUR", u"GALDURENSKATE"));
  EXPECT_THROW(TMAJAuto::EstAInstaller(v, v, kExacte, u"SERVEUR", u"VIRAMEL"), EExceptionControleVersionNonProduite);
  try {
    TMAJAuto::EstAInstaller(v, CreerVersion({21, 0, 0, 14}), kExacte, u"RUROVERA", u"VIRAMEL");
    FAIL();
  } catch (const EExceptionControleVersionNonProduite& e) {
    EXPECT_EQ(VersUtf8(e.Message()),
              "Une erreur est survenue pendant la mise à jour du logiciel.\r\n\r\nProbleme de contrôle de version "
              "avant Mise à Jour du logiciel\r\nVous executez une version qui n'a pas été produite ! ( 21.0.0.15 ) ");
  }
}

TEST_F(MajLogicielSW, Erreurs) {
  const std::string erreur = "Une erreur est survenue pendant la mise à jour du logiciel.";
  for (const bool lancement : {false, true}) {
    Journaux->Evenements.clear();
    Appels(Reponse("<MiseAJour><URL>"));
    EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, lancement, kExacte, kServeur));
    ASSERT_EQ(Journaux->Evenements.size(), 1u);
    EXPECT_EQ(VersUtf8(Journaux->Evenements[0].Description), erreur + "\r\nLa réponse xml n'est pas valide. ");

    Journaux->Evenements.clear();
    Appels("{\"faute\": \"Produit inconnu\"}");
    EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, lancement, kExacte, kServeur));
    ASSERT_EQ(Journaux->Evenements.size(), 1u);
    EXPECT_EQ(VersUtf8(Journaux->Evenements[0].Description), erreur + "\r\n\r\nMessage du serveur : Produit inconnu");
  }
  // Entities are never expanded: a document type makes the answer invalid.
  Journaux->Evenements.clear();
  Appels(Reponse("<!DOCTYPE MiseAJour [<!ENTITY v \"16\">]><MiseAJour><SousRelease>&v;</SousRelease></MiseAJour>"));
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, kExacte, kServeur));
  ASSERT_EQ(Journaux->Evenements.size(), 1u);
  EXPECT_EQ(VersUtf8(Journaux->Evenements[0].Description), erreur + "\r\nLa réponse xml n'est pas valide. ");
  // A version number out of range.
  Journaux->Evenements.clear();
  Appels(Reponse(MiseAJour("21.0.0.300")));
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, kExacte, kServeur));
  ASSERT_EQ(Journaux->Evenements.size(), 1u);
  EXPECT_EQ(VersUtf8(Journaux->Evenements[0].Description), erreur + "\r\nLa réponse xml n'est pas valide. ");
  // An answer larger than any the service makes is not read.
  Journaux->Evenements.clear();
  Appels(Reponse("<MiseAJour><URL>" + std::string(1100 * 1024, 'x') + "</URL></MiseAJour>"));
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, kExacte, kServeur));
  ASSERT_EQ(Journaux->Evenements.size(), 1u);
  EXPECT_NE(VersUtf8(Journaux->Evenements[0].Description).find("La réponse dépasse la taille autorisée"),
            std::string::npos);
  // The site answers, but not as the service does.
  Journaux->Evenements.clear();
  Appels("{\"statut\": 404, \"corps\": \"absent\"}");
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, kExacte, kServeur));
  ASSERT_EQ(Journaux->Evenements.size(), 1u);
  EXPECT_EQ(VersUtf8(Journaux->Evenements[0].Description).rfind(erreur + "\r\n\r\nDétails : \r\nRéponse HTTP 404", 0), 0u);
  Appels();
}

TEST_F(MajLogicielSW, QuestionImpossible) {
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  TMAJAuto maj(false, kExacte, kServeur);
  try {
    maj.DemanderUrlMaj();
    FAIL();
  } catch (const EExceptionCreationXmlDemande& e) {
    EXPECT_EQ(VersUtf8(e.Message()).rfind("Une erreur est survenue pendant la mise à jour du logiciel.\r\n\r\n"
                                          "La demande xml au service web n' pas été créée. \r\n",
                                          0),
              0u);
  }
  EXPECT_TRUE(Appels().empty());
}

TEST_F(MajLogicielSW, ConnexionsRefusees) {
  // Nothing listening: reported only when the user asked.
  const int port = Service.Port;
  GParametresMiseAJour.UrlServiceWeb = u"https://127.0.0.1:1/soapInfos.php";
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, true, kExacte, kServeur));
  EXPECT_TRUE(Journaux->Evenements.empty());
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, kExacte, kServeur));
  ASSERT_EQ(Journaux->Evenements.size(), 1u);
  const std::string message = VersUtf8(Journaux->Evenements[0].Description);
  EXPECT_EQ(message.rfind("Ce service est momentanément indisponible.\r\nRéessayez ultérieurement", 0), 0u) << message;
  EXPECT_NE(message.find("Merci de votre compréhension.\r\n\r\nDétails : \r\n"), std::string::npos) << message;

  // Plain HTTP, and a certificate of another authority: refused, nothing
  // answered is read.
  const struct {
    Chaine url;
    Chaine autorites;
    const char* detail;
  } refus[] = {
      {DepuisUtf8("http://127.0.0.1:" + std::to_string(port) + "/soapInfos.php"), Pki().Chemin("ca.pem"),
       "Seule une adresse https est acceptée"},
      {Service.Url(), Pki().Chemin("ca2.pem"), "Détails : "},
  };
  for (const auto& r : refus) {
    Journaux->Evenements.clear();
    GParametresMiseAJour.UrlServiceWeb = r.url;
    GParametresMiseAJour.FichierAutorites = r.autorites;
    Appels(Reponse(MiseAJour("21.0.0.16")));
    EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, kExacte, kServeur));
    EXPECT_TRUE(Appels().empty()) << r.detail;
    ASSERT_EQ(Journaux->Evenements.size(), 1u) << r.detail;
    EXPECT_EQ(VersUtf8(Journaux->Evenements[0].Description).rfind("Ce service est momentanément indisponible.", 0), 0u);
    EXPECT_NE(VersUtf8(Journaux->Evenements[0].Description).find(r.detail), std::string::npos)
        << VersUtf8(Journaux->Evenements[0].Description);
  }
}

TEST_F(MajLogicielSW, Barrieres) {
  Appels(Reponse(MiseAJour("21.0.0.16")));
  // Not allowed by the caller.
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(false, false, kExacte, kServeur));
  // The user's preference is off: only the automatic check stops.
  ObjRegistre::InitialiserRegistre(CreerVersion({21, 0, 0, 15}, u"VIRAMEL"), 10);
  ObjRegistre::EcrireSession(u"MAJ Automatique", u"0");
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, true, kExacte, kServeur));
  EXPECT_TRUE(Appels().empty());
  ObjRegistre::LibererRegistre();
  // A program folder that is not on a local disk.
  DisqueVolumeInformations::FixerRepertoireApplication(FDossier.CheminU("absent/"));
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, kExacte, kServeur));
  EXPECT_TRUE(Appels().empty());
  DisqueVolumeInformations::FixerRepertoireApplication(FDossier.CheminU("programme/"));
  // No address: no check, said once.
  GParametresMiseAJour.UrlServiceWeb.clear();
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, kExacte, kServeur));
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, kExacte, kServeur));
  EXPECT_TRUE(Appels().empty());
  EXPECT_LE(Journaux->Evenements.size(), 1u);
}

TEST_F(MajLogicielSW, EnTest) {
  EXPECT_FALSE(TMajLogicielSW::EnTest());
  GOptionsCommunProduits.majautoserviceweb.urltestactive = true;
  GOptionsCommunProduits.majautoserviceweb.urltest = Service.Url("/essai/maj");
  EXPECT_TRUE(TMajLogicielSW::EnTest());
  Appels(Reponse(""));
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, kExacte, kServeur));
  const std::vector<std::string> appels = Appels();
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0].rfind("APPEL {\"chemin\": \"/essai/maj\"", 0), 0u);
  ASSERT_FALSE(Journaux->Evenements.empty());
  EXPECT_EQ(VersUtf8(Journaux->Evenements[0].Description), "CONFIG TEST DE LA MISE A JOUR AUTO : Voir Options Dynamiques");
  EXPECT_TRUE(TMajLogicielSW::InternetConnected());
}

// The setup program: a script that writes its argument into a file.
class MajLogicielSWInstallation : public MajLogicielSW {
 protected:
  void SetUp() override {
    MajLogicielSW::SetUp();
    Sortie = FDossier.Chemin("sortie.txt");
    Script = fs::path(FDossier.Chemin("fichiers")) / "setup.sh";
    // Written aside then renamed, so the file appears whole: the test waits for it to exist.
    std::ofstream(Script, std::ios::binary) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << Sortie << ".tmp' && mv '"
                                            << Sortie << ".tmp' '" << Sortie << "'\n";
    ASSERT_TRUE(Pki().Signer(Script, "editeur.key"));
    GParametresMiseAJour.InstallationAutorisee = true;
    GParametresMiseAJour.CleSignature = DepuisUtf8(Lire(Pki().Dossier / "editeur.pub"));
    Appels(Reponse(MiseAJour("21.0.0.16", VersUtf8(Service.Url("/fichiers/setup.sh")))));
  }
  // The sentence of a refused download, and nothing started or left.
  void VerifierRefus(const char* ANom) {
    Journaux->Evenements.clear();
    EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, kExacte, kServeur)) << ANom;
    EXPECT_NE(Tout(*Journaux).find("Une erreur est survenue lors du téléchargement de la nouvelle version du "
                                    "logiciel."),
              std::string::npos)
        << ANom << Tout(*Journaux);
    EXPECT_FALSE(fs::exists(Sortie)) << ANom;
    EXPECT_TRUE(TemporaireVide()) << ANom;
  }
  std::string Sortie;
  fs::path Script;
};

TEST_F(MajLogicielSWInstallation, ProgrammeSigneLance) {
  EXPECT_TRUE(TMajLogicielSW::MAJAuto(true, true, kExacte, kServeur)) << Tout(*Journaux);
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(Sortie) && std::chrono::steady_clock::now() < fin) ::usleep(20000);
  EXPECT_EQ(Lire(Sortie), "silencieux;" + FDossier.Chemin("programme/") + ";" + std::to_string(::getpid()) + ";");
  // The downloaded file sits alone in a folder of this user's only.
  ASSERT_EQ(std::distance(fs::directory_iterator(FTemporaire), fs::directory_iterator()), 1);
  const fs::path dossier = fs::directory_iterator(FTemporaire)->path();
  EXPECT_EQ(fs::status(dossier).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(MajLogicielSWInstallation, ProgrammeRefuse) {
  const std::string original = Lire(Script);
  // One byte changed after signing.
  std::string altere = original;
  altere[altere.size() - 2] ^= 1;
  std::ofstream(Script, std::ios::binary) << altere;
  VerifierRefus("octet modifie");
  std::ofstream(Script, std::ios::binary) << original;
  // Signed by another key.
  ASSERT_TRUE(Pki().Signer(Script, "autre.key"));
  VerifierRefus("autre cle");
  // No signature at all.
  fs::remove(Script.string() + ".sig");
  VerifierRefus("sans signature");
  // No key in the settings.
  ASSERT_TRUE(Pki().Signer(Script, "editeur.key"));
  GParametresMiseAJour.CleSignature.clear();
  VerifierRefus("sans cle");
  // Larger than allowed.
  GParametresMiseAJour.CleSignature = DepuisUtf8(Lire(Pki().Dossier / "editeur.pub"));
  GParametresMiseAJour.TailleMaxTelechargement = 10;
  VerifierRefus("trop grand");
}

// A machine connected to nothing is told so, not that the service's name is
// unknown (no name resolves there either); a connected one whose DNS does
// not know the name is told that.
TEST(MajLogicielSWDiagnostic, PasConnecteAvantLeDNS) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (unshare(CLONE_NEWNET) != 0) _exit(77);
    const Chaine message =
        TMajLogicielSW::DiagnosticConnexion(u"https://maj.editeur.invalid/soapInfos.php", false, Chaine());
    _exit(message == u"Vous n'êtes pas connecté à Internet." ? 0 : 1);
  }
  int statut = 0;
  ASSERT_EQ(waitpid(pid, &statut, 0), pid);
  ASSERT_TRUE(WIFEXITED(statut));
  if (WEXITSTATUS(statut) == 77) GTEST_SKIP() << "no network namespace of its own here";
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  ASSERT_TRUE(MachineConnectee());
  EXPECT_EQ(VersUtf8(TMajLogicielSW::DiagnosticConnexion(u"https://maj.editeur.invalid/soapInfos.php", false,
                                                         u"détail")),
            "Votre serveur DNS ne connaît pas l'adresse maj.editeur.invalid.\r\nVeuillez contacter votre "
            "administrateur réseau.\r\n\r\nDétails : \r\ndétail");
}

TEST(MajLogicielSWProgression, Pourcentage) {
  const struct {
    int64_t fait, attendu;
    int32_t pourcentage;
  } cas[] = {{0, 0, 0}, {5, 0, 0}, {5, -1, 0}, {0, 10, 0}, {1, 3, 33}, {2, 3, 67},
             {1, 8, 12}, {3, 8, 38}, {10, 10, 100}, {3000000000, 6000000000, 50}};
  for (const auto& c : cas)
    EXPECT_EQ(TStatutProgressionCallBack::Pourcentage(c.fait, c.attendu), c.pourcentage) << c.fait << "/" << c.attendu;
}

TEST(MajLogicielSWSignature, Ed25519) {
  ASSERT_TRUE(Pki().Pret);
  const fs::path fichier = Pki().Dossier / "donnees.bin";
  std::ofstream(fichier, std::ios::binary) << "des octets signes";
  ASSERT_TRUE(Pki().Signer(fichier, "editeur.key"));
  const std::string cle = Lire(Pki().Dossier / "editeur.pub");
  const std::string signature = Lire(fichier.string() + ".sig");
  EXPECT_TRUE(VerifierSignatureEd25519(cle, "des octets signes", signature));
  EXPECT_FALSE(VerifierSignatureEd25519(cle, "des octets signés", signature));
  EXPECT_FALSE(VerifierSignatureEd25519(cle, "des octets signes", signature.substr(1)));
  EXPECT_FALSE(VerifierSignatureEd25519("pas une cle", "des octets signes", signature));
  EXPECT_FALSE(VerifierSignatureEd25519(Lire(Pki().Dossier / "ca.pem"), "des octets signes", signature));
}

}  // namespace MajLogicielSWTest
