#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/InformationApplication.h"
#include "http/AiguilleurHttp.h"
#include "http/fichiersinternet/DeclarationFichiersInternet.h"
#include "http/tests/GestionPublicationEssai.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "link/AdminServeurAuthentification.h"
#include "link/I_AdministrationAuthentification.h"
#include "link/NetUser.h"
#include "platform/ArgumentsProcessus.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/ProcessusEnfant.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "shell/CmdLine.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/JournalHttpCommun.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/ListeFournisseurLogStatistiques.h"
#include "shell/ListeJournauxHttp.h"
#include "shell/ParametresServeurHttp.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "web/AdministrationHttpViramel.h"
#include "web/AuthentificationDigest.h"
#include "web/tests/DeclarationApplicationEssai.h"
#include "web/tests/LienConnecteEssai.h"
#include "web/ServicesEchangeWeb.h"
#include "web/VlmGestionnaireTraductionAdminServeurHttp.h"
#include "web/tests/NavigateurSessionsEssai.h"
#include "tables/reference/tests/GestionBaseUtilisateursEssai.h"

namespace AdministrationHttpViramelTest {

namespace fs = std::filesystem;

const char16_t* const kLogin = u"ADMIN";
const char16_t* const kMotDePasse = u"Mot2Passe!";

// The Authorization value answering the challenge of a 401 for ARequete
// (its request line gives the method and the uri).
std::string AutorisationDigest(const std::string& ARequete, const std::string& AChallenge, const Chaine& ALogin,
                               const Chaine& AMotDePasse) {
  const size_t espace = ARequete.find(' ');
  const std::string methode = ARequete.substr(0, espace);
  const std::string uri = ARequete.substr(espace + 1, ARequete.find(' ', espace + 1) - espace - 1);
  TypeChampsDigest champs = TypeChampsDigest::Lire(DepuisUtf8(AChallenge));
  champs.Nc = u"00000001";
  champs.CNonce = u"0a4f113b";
  champs.Qop = u"auth";
  const Chaine reponse = TAuthentificationDigest::ReponseAttendue(ALogin, u"JvSrvAdmin", AMotDePasse,
                                                                  DepuisUtf8(methode), DepuisUtf8(uri), champs);
  return "Digest username=\"" + VersUtf8(ALogin) + "\", realm=\"JvSrvAdmin\", nonce=\"" + VersUtf8(champs.Nonce) +
         "\", uri=\"" + uri + "\", qop=auth, nc=00000001, cnonce=\"0a4f113b\", response=\"" + VersUtf8(reponse) +
         "\", opaque=\"" + VersUtf8(champs.Opaque) + "\"";
}

// An exchange as the administrator's browser makes it: the request, its
// challenge, the request again with the answer to it.
ReponseBruteEssai EchangerAdministrateur(uint16_t APort, const std::string& ARequete,
                                         const Chaine& AMotDePasse = kMotDePasse) {
  const ReponseBruteEssai challenge = EchangerAvecServeurEssai(APort, ARequete);
  if (challenge.Statut != 401) return challenge;
  std::string requete = ARequete;
  requete.insert(requete.find("\r\n") + 2,
                 "Authorization: " +
                     AutorisationDigest(ARequete, challenge.Entete("www-authenticate"), kLogin, AMotDePasse) + "\r\n");
  return EchangerAvecServeurEssai(APort, requete);
}


// The publication manager behind the publication port: publishing, every
// space published, pages named as the program names them.
class TGestionPublicationConsoleEssai : public TObjetInterfacable, public TGestionPublicationEssai {
 public:
  TGestionPublicationConsoleEssai() : TObjetInterfacable(true) {}
  Chaine NomPageEspace(TypeGenreEspace AGenreEspace) override {
    return AGenreEspace == Espace_Professeur ? u"professeur.html" : Chaine();
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TGestionPublicationConsoleEssai, IGestionPublicationServeurHttp>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The administration authentication as the application registers it: its
// answer on the administrator's password is the test's.
class TAuthentificationConsoleEssai : public TObjetInterfacable, public IAdministrationAuthentification {
 public:
  explicit TAuthentificationConsoleEssai(std::function<bool()> AValide)
      : TObjetInterfacable(true), FValide(std::move(AValide)) {}
  bool Authentifier() override { return false; }
  bool MotDePasseAdministrateurValide() override { return FValide(); }
  bool EstAdministrateurDelegue() override { return false; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TAuthentificationConsoleEssai, IAdministrationAuthentification>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  std::function<bool()> FValide;
};

// A folder of its own for the journals and the console's settings, which
// the test registers as the program does, with the administration
// authentication (which finds the password fit from 8 characters).
class Console : public ::testing::Test {
 protected:
  void SetUp() override {
    FixerHorloge(EncodeDate(2026, 12, 16) + EncodeTime(9, 0, 0, 0));
    Dossier = fs::temp_directory_path() / ("AdministrationHttpViramelTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    Contexte.Repertoire = DepuisUtf8(Dossier.string() + "/");
    Contexte.FournisseursStatistiques =
        IPtr<IListeFournisseurLogStatistiques>(new TListeFournisseurLogStatistiques(u"ServeurHttp"));
    Arguments = ArgumentsProcessus();
    TCmdLine::DefinirArguments({u"programme"});
    TSingletonDictionnaireExtensions::AjouterExtension(
        IAdministrationAuthentification::IID,
        IPtr<IInterface>(static_cast<IAdministrationAuthentification*>(new TAuthentificationConsoleEssai(
            [this] { return AvecCompte && MotDePasse.size() >= 8 && !MotDePasseRefuse; }))));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresServiceWebAdmin::IID);
    TCmdLine::DefinirArguments(Arguments);
    Contexte = TypeContexteAdministrationHttpViramel();
    fs::remove_all(Dossier);
    LibererHorloge();
  }
  // The console's settings, registered.
  IPtr<TParametresServiceWebAdmin> Parametres(bool AAdministrable, const Chaine& APortTCP) {
    IPtr<TParametresServiceWebAdmin> parametres(
        new TParametresServiceWebAdmin(IPtr<IPersistanceParametresApplicatif>()));
    parametres->SetAdministrable(AAdministrable);
    parametres->SetPortTCP(APortTCP);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionParametresServiceWebAdmin::IID,
        IPtr<IInterface>(static_cast<IGestionParametresServiceWebAdmin*>(parametres.get())));
    return parametres;
  }
  // Started on a free port of the loopback, its administrator the test's.
  std::unique_ptr<TAdministrationHttpViramelServeurHttp> Demarree() {
    Parametres(true, u"0");
    auto console = std::make_unique<TAdministrationHttpViramelServeurHttp>(Contexte);
    console->CompteAdministrateur = [this](Chaine& ALogin, Chaine& AMotDePasse) {
      ALogin = Login;
      AMotDePasse = MotDePasse;
      return AvecCompte;
    };
    console->Configurer(false, u"8001");
    console->Demarrer();
    return console;
  }
  fs::path Dossier;
  TypeContexteAdministrationHttpViramel Contexte;
  std::vector<Chaine> Arguments;
  Chaine Login = kLogin;
  Chaine MotDePasse = kMotDePasse;
  bool AvecCompte = true;
  // The administration authentication refuses the password whatever it is.
  bool MotDePasseRefuse = false;
};

TEST_F(Console, PortEtAdministration) {
  const struct {
    const char* Nom;
    std::vector<Chaine> Arguments;
    bool AvecParametres;
    bool Administrable;
    const char16_t* PortTCP;
    const char16_t* Port;
  } cas[] = {
      {"défaut", {u"programme"}, false, false, u"", u"8001"},
      {"switch", {u"programme", u"-Port", u"9001"}, false, false, u"", u"9001"},
      {"switch sans valeur", {u"programme", u"-Port"}, false, false, u"", u"8001"},
      {"réglages sans port", {u"programme", u"-Port", u"9001"}, true, true, u"", u"9001"},
      {"PORTTCP gagne", {u"programme", u"-Port", u"9001"}, true, true, u"9002", u"9002"},
      {"non administrable", {u"programme"}, true, false, u"9003", u"9003"},
  };
  for (const auto& c : cas) {
    TCmdLine::DefinirArguments(c.Arguments);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresServiceWebAdmin::IID);
    if (c.AvecParametres) Parametres(c.Administrable, c.PortTCP);
    TAdministrationHttpViramelServeurHttp console(Contexte);
    console.Configurer(false, u"8001");
    EXPECT_EQ(console.Port, c.Port) << c.Nom;
    EXPECT_EQ(console.Administrable(), c.Administrable) << c.Nom;
    EXPECT_EQ(console.Adresse, u"127.0.0.1") << c.Nom;
  }
}

// While administration is off, the console stays closed whatever its port.
TEST_F(Console, FermeeTantQueNonAdministrable) {
  Parametres(false, u"0");
  TAdministrationHttpViramelServeurHttp console(Contexte);
  console.Configurer(false, u"8001");
  console.Demarrer();
  EXPECT_FALSE(console.Actif);
}

TEST_F(Console, AdresseDEcouteDesReglages) {
  IPtr<TParametresServiceWebAdmin> parametres = Parametres(true, u"0");
  parametres->SetAdresse(u"0.0.0.0");
  TAdministrationHttpViramelServeurHttp console(Contexte);
  console.Configurer(true, u"8001");
  EXPECT_EQ(console.Adresse, u"0.0.0.0");
  EXPECT_TRUE(console.StyleDocument());
}

TEST_F(Console, LesTroisJournaux) {
  {
    TAdministrationHttpViramelServeurHttp console(Contexte);
    const struct {
      const char16_t* Nom;
      const char* Fichier;
    } cas[] = {
        {u"Console_Evenements", "Journaux/ServeurHttp/Console/Evenements/2026-12-16.log"},
        {u"Console_Traces", "Journaux/ServeurHttp/Console/Traces/2026-12-16.txt"},
        {u"Console_TracesICS", "Journaux/ServeurHttp/Console/TracesICS/2026-12-16.txt"},
    };
    EXPECT_EQ(console.ListeJournaux()->GetListeJournaux().size(), std::size(cas));
    for (const auto& c : cas) {
      const IPtr<IAdministrationJournal> journal = console.ListeJournaux()->GetJournal(c.Nom);
      ASSERT_TRUE(journal) << VersUtf8(c.Nom);
      EXPECT_TRUE(journal->GetAdministrable()) << VersUtf8(c.Nom);
      EXPECT_FALSE(journal->GetActif()) << VersUtf8(c.Nom);
      EXPECT_EQ(journal->GetNomFichierCourant(), DepuisUtf8((Dossier / c.Fichier).string())) << VersUtf8(c.Nom);
    }
    ASSERT_EQ(Contexte.FournisseursStatistiques->Nombre(), 1);
    EXPECT_EQ(Contexte.FournisseursStatistiques->Element(0)->GetNom(), u"EvenementsConsole");
  }
  EXPECT_EQ(Contexte.FournisseursStatistiques->Nombre(), 0);
}

TEST_F(Console, PageDeLaConsole) {
  auto console = Demarree();
  ASSERT_TRUE(console->Actif);
  const std::string crc = VersUtf8(console->Traductions()->GetCRC32(Administration_ServeurHttp));
  const ReponseBruteEssai reponse = EchangerAdministrateur(
      console->PortEcoute(), "GET /Administration.ServeurHttp.html?profil=3 HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Entete("content-type"), "text/html; charset=UTF-8");
  EXPECT_EQ(reponse.Corps,
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
            "<html lang=\"fr\" xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
            "<head>\r\n"
            "<title>Console d'Administration du serveur .NET</title>\r\n"
            "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\r\n"
            "<script type=\"text/javascript\" src=\"E_12_C_" +
                crc +
                "/traductions.js\"></script>\r\n"
                "</head>\r\n"
                "<body style=\"overflow: hidden;\" onload=\"new Main().start();\">\r\n"
                "<div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" style=\"display: none;\">"
                "<table class=\"Table\"><tr><td></td></tr></table></div>\r\n"
                "<div id=\"div\" style=\"height: 100%;\"></div>\r\n"
                "</body>\r\n"
                "</html>\r\n");
  console->Arreter();
}

// The profile a request gives reaches the page's script as a string, never
// as script.
TEST_F(Console, ProfilEnChaine) {
  auto declaration = DeclarationApplicationEssai(Dossier, "Console", {"AdministrationServeurHttp"});
  Contexte.DeclarationFichiers = declaration.get();
  auto console = Demarree();
  const ReponseBruteEssai reponse = EchangerAdministrateur(
      console->PortEcoute(),
      "GET /administration.serveurhttp.html?profil=1;alert(1)%3C/script%3E HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_NE(reponse.Corps.find("var GProfilConnexion = \"1;alert(1)<\\/script>\";\n"), std::string::npos)
      << reponse.Corps;
  console->Arreter();
}

// Without the console's browser application (its declaration holds no
// script), its page says so in words and where the README explains what the
// console serves, and loads nothing that cannot run.
TEST_F(Console, PageSansApplication) {
  auto declaration = DeclarationApplicationEssai(Dossier, "Console", {});
  Contexte.DeclarationFichiers = declaration.get();
  auto console = Demarree();
  const ReponseBruteEssai reponse =
      EchangerAdministrateur(console->PortEcoute(), "GET /administration.serveurhttp.html HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Entete("content-type"), "text/html; charset=UTF-8");
  for (const char* attendu :
       {"<title>Console d&#39;Administration du serveur .NET : application web non installée</title>",
        "l&#39;application web de la console d&#39;administration ne fait pas partie de ce programme",
        "AdminServeurHttp.wsdl", "log.html", "README.md#ce-que-sert-le-programme"})
    EXPECT_NE(reponse.Corps.find(attendu), std::string::npos) << attendu << "\n" << reponse.Corps;
  for (const char* absent : {"<script", "traductions.js", "Main()"})
    EXPECT_EQ(reponse.Corps.find(absent), std::string::npos) << absent;
  console->Arreter();
}

TEST_F(Console, ScriptDesTraductions) {
  auto console = Demarree();
  const Chaine crc = console->Traductions()->GetCRC32(Administration_ServeurHttp);
  const ReponseBruteEssai reponse = EchangerAdministrateur(
      console->PortEcoute(), "GET /E_12_C_" + VersUtf8(crc) + "/traductions.js HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Corps, VersUtf8(console->Traductions()->GetPage(Administration_ServeurHttp)));
  EXPECT_NE(reponse.Corps.find("GTraductions.add(\"zoneInfosPrincipales.base\", \"Base : \");\r\n"), std::string::npos);
  // Another version is not the console's current script.
  EXPECT_EQ(
      EchangerAdministrateur(console->PortEcoute(), "GET /E_12_C_1/traductions.js HTTP/1.1\r\nHost: x\r\n\r\n").Statut,
      404);
  console->Arreter();
}

// The console routes the rich-client installer as the space server does:
// its file, whatever the case of its letters, reaches the installer's
// handler (which, without a template among the test program's resources,
// answers its error page rather than the 404 of an unknown file).
TEST_F(Console, InstallateurDuClientRiche) {
  auto console = Demarree();
  const ReponseBruteEssai reponse = EchangerAdministrateur(
      console->PortEcoute(), "GET /x/INSTVIRAMELCLIENT2100015.EXE HTTP/1.1\r\nHost: x\r\n\r\n");
  if (reponse.Statut == 200)
    EXPECT_EQ(reponse.Entete("content-type").rfind("application/octet-stream", 0), 0u);
  else {
    EXPECT_EQ(reponse.Statut, 500);
    EXPECT_NE(reponse.Corps.find("PgmInstParametree"), std::string::npos) << reponse.Corps;
  }
  EXPECT_EQ(EchangerAdministrateur(console->PortEcoute(), "GET /x/InstViramelClient1.exe HTTP/1.1\r\nHost: x\r\n\r\n")
                .Statut,
            404);
  console->Arreter();
}

TEST_F(Console, JournauxDeLaConsoleSeulement) {
  auto console = Demarree();
  const ReponseBruteEssai reponse =
      EchangerAdministrateur(console->PortEcoute(), "GET /log.html HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  for (const char* nom : {"Console_Evenements", "Console_Traces", "Console_TracesICS"})
    EXPECT_NE(reponse.Corps.find(nom), std::string::npos) << nom;
  for (const char* nom : {"\"Evenements\"", "\"Traces\"", "\"Saisie\"", "\"Connexions\""})
    EXPECT_EQ(reponse.Corps.find(nom), std::string::npos) << nom;
  console->Arreter();
}

// The console's journals change only by the page's own form. A page of
// another site may make the administrator's browser send the POST with his
// credentials, but without the page's token: refused, as is a GET naming
// an action.
TEST_F(Console, JournauxChangesParLeFormulaireDeLaPageSeulement) {
  auto console = Demarree();
  const uint16_t port = console->PortEcoute();
  const IPtr<IAdministrationJournal> traces = console->ListeJournaux()->GetJournal(u"Console_Traces");
  ASSERT_TRUE(traces);
  ASSERT_FALSE(traces->GetActif());
  EXPECT_EQ(
      EchangerAdministrateur(port, "GET /log.html?n=Console_Traces&a=activer HTTP/1.1\r\nHost: x\r\n\r\n").Statut,
      405);
  EXPECT_EQ(EchangerAdministrateur(port, RequetePostJournaux("n=Console_Traces&a=activer")).Statut, 403);
  EXPECT_FALSE(traces->GetActif());
  const std::string jeton =
      JetonPageJournaux(EchangerAdministrateur(port, "GET /log.html HTTP/1.1\r\nHost: x\r\n\r\n").Corps);
  // The token without the administrator's credentials is not enough.
  EXPECT_EQ(EchangerAvecServeurEssai(port, RequetePostJournaux("n=Console_Traces&a=activer&jeton=" + jeton)).Statut,
            401);
  EXPECT_FALSE(traces->GetActif());
  const ReponseBruteEssai reponse =
      EchangerAdministrateur(port, RequetePostJournaux("n=Console_Traces&a=activer&jeton=" + jeton));
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_TRUE(traces->GetActif());
  EXPECT_NE(reponse.Corps.find("Console_Traces"), std::string::npos) << reponse.Corps;
  traces->SetActif(false);
  console->Arreter();
}

// The description of the ports loads in python3-zeep: the document that
// imports each port's, written to files with its imports pointing to them.
TEST_F(Console, WsdlLuParZeep) {
  auto console = Demarree();
  const std::string hote = "127.0.0.1:" + std::to_string(console->PortEcoute());
  const auto obtenir = [&](const std::string& AChemin) {
    const ReponseBruteEssai reponse =
        EchangerAdministrateur(console->PortEcoute(), "GET " + AChemin + " HTTP/1.1\r\nHost: " + hote + "\r\n\r\n");
    EXPECT_EQ(reponse.Statut, 200) << AChemin;
    EXPECT_EQ(reponse.Entete("content-type"), "text/xml; charset=UTF-8") << AChemin;
    return reponse.Corps;
  };
  std::string principal = obtenir("/AdminServeurHttp.wsdl");
  // Every port the document imports, whatever ports the console has.
  const std::string prefixe = "http://" + hote + "/AdminServeurHttp.wsdl?port=";
  std::vector<std::string> ports;
  for (size_t position; (position = principal.find(prefixe)) != std::string::npos;) {
    const size_t fin = principal.find('"', position);
    const std::string port = principal.substr(position + prefixe.size(), fin - position - prefixe.size());
    principal.replace(position, fin - position, port + ".wsdl");
    std::ofstream(Dossier / (port + ".wsdl"), std::ios::binary) << obtenir("/AdminServeurHttp.wsdl?port=" + port);
    ports.push_back(port);
  }
  // The state port comes first.
  ASSERT_FALSE(ports.empty());
  EXPECT_EQ(ports[0], "IJvAdminServeurHttpEtatServeurHttp");
  EXPECT_NE(std::find(ports.begin(), ports.end(), "IJvAdminServeurHttpPublicationServeur"), ports.end());
  EXPECT_NE(std::find(ports.begin(), ports.end(), "IJvAdminServeurHttpSurveillanceServeur"), ports.end());
  EXPECT_EQ(EchangerAdministrateur(console->PortEcoute(),
                                   "GET /AdminServeurHttp.wsdl?port=IInconnu HTTP/1.1\r\nHost: x\r\n\r\n")
                .Statut,
            404);
  std::ofstream(Dossier / "AdminServeurHttp.wsdl", std::ios::binary) << principal;

  const std::string script = DossierSourcesEssai() + "/foundation/tests/data/zeep_operations.py";
  FILE* sortie = ::popen(
      ("/usr/bin/python3 " + script + " " + (Dossier / "AdminServeurHttp.wsdl").string() + " 2>&1").c_str(), "r");
  ASSERT_NE(sortie, nullptr);
  std::string texte;
  char tampon[4096];
  for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, sortie)) > 0;) texte.append(tampon, n);
  EXPECT_EQ(::pclose(sortie), 0) << texte;
  for (const char* attendu :
       {"IJvAdminServeurHttpEtatServeurHttpPort http://", "IJvAdminServeurHttpPublicationServeurPort http://",
        "IJvAdminServeurHttpSurveillanceServeurPort http://",
        "GetInfosEtatServeurHttp urn:JvSvcAdminServeurHttp-PortEtatServeurHttp#GetInfosEtatServeurHttp",
        "GetNbrSaisiesEnAttente urn:JvSvcAdminServeurHttp-PortEtatServeurHttp#GetNbrSaisiesEnAttente",
        "GetInfosVersion urn:JvSvcAdminServeurHttp-PortEtatServeurHttp#GetInfosVersion",
        "GetInfosPublication urn:JvSvcAdminServeurHttp-PortPublicationServeur#GetInfosPublication",
        "SetPublicationEspace urn:JvSvcAdminServeurHttp-PortPublicationServeur#SetPublicationEspace",
        "GetInformations urn:JvSvcAdminServeurHttp-PortSurveillanceServeur#GetInformations"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  console->Arreter();
}

// A SOAP call on any path reaches the ports.
TEST_F(Console, AppelSoapSurNImporteQuelChemin) {
  auto console = Demarree();
  const std::string enveloppe =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope "
      "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
      "<GetInformations xmlns=\"urn:JvSvcAdminServeurHttp-PortSurveillanceServeur\"/></soap:Body></soap:Envelope>";
  const ReponseBruteEssai reponse = EchangerAdministrateur(
      console->PortEcoute(),
      "POST /n/importe/quoi HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml; charset=utf-8\r\n"
      "SOAPAction: \"urn:JvSvcAdminServeurHttp-PortSurveillanceServeur#GetInformations\"\r\nContent-Length: " +
          std::to_string(enveloppe.size()) + "\r\n\r\n" + enveloppe);
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_NE(reponse.Corps.find("GetInformationsResponse"), std::string::npos) << reponse.Corps;
  EXPECT_NE(reponse.Corps.find("&lt;ROOT&gt;"), std::string::npos) << reponse.Corps;
  console->Arreter();
}

// While the console listens, every POST goes to the ports; once it stops,
// none does.
TEST_F(Console, PostParDefautPendantLEcoute) {
  auto console = Demarree();
  TTraitementRequeteHttp* traitement = nullptr;
  EXPECT_TRUE(console->Aiguilleur()->Aiguiller(GRH_Post, u"/nimporte/quoi", traitement));
  EXPECT_NE(dynamic_cast<TTraitementRequeteSoapAdmin*>(traitement), nullptr);
  console->Arreter();
  EXPECT_FALSE(console->Aiguilleur()->Aiguiller(GRH_Post, u"/nimporte/quoi", traitement));
}

// Without credentials: a Digest challenge of the console's realm, and the
// connection closes; a POST's body is not read.
TEST_F(Console, SansIdentifiants401) {
  auto console = Demarree();
  for (const std::string& requete : {std::string("GET /log.html HTTP/1.1\r\nHost: x\r\n\r\n"),
                                    std::string("POST /x HTTP/1.1\r\nHost: x\r\nSOAPAction: \"a#b\"\r\n"
                                                "Content-Length: 5\r\n\r\nabcde")}) {
    TClientHttpEssai client(console->PortEcoute());
    client.Envoyer(requete);
    const std::string reponse = client.Reponse();
    EXPECT_EQ(reponse.rfind("HTTP/1.1 401 ", 0), 0u) << reponse;
    EXPECT_NE(reponse.find("WWW-Authenticate: Digest realm=\"JvSrvAdmin\", qop=\"auth\", nonce=\""), std::string::npos)
        << reponse;
    EXPECT_TRUE(client.AttendreFermeture()) << requete;
  }
}

TEST_F(Console, IdentifiantsFaux403) {
  auto console = Demarree();
  const std::string requete = "GET /log.html HTTP/1.1\r\nHost: x\r\n\r\n";
  EXPECT_EQ(EchangerAdministrateur(console->PortEcoute(), requete, u"Autre2Passe").Statut, 403);
  // Another login with the right password.
  const ReponseBruteEssai challenge = EchangerAvecServeurEssai(console->PortEcoute(), requete);
  ASSERT_EQ(challenge.Statut, 401);
  TClientHttpEssai client(console->PortEcoute());
  client.Envoyer("GET /log.html HTTP/1.1\r\nHost: x\r\nAuthorization: " +
                 AutorisationDigest(requete, challenge.Entete("www-authenticate"), u"INVITE", kMotDePasse) +
                 "\r\n\r\n");
  EXPECT_EQ(client.Reponse().rfind("HTTP/1.1 403 ", 0), 0u);
  EXPECT_TRUE(client.AttendreFermeture());
  EXPECT_EQ(EchangerAdministrateur(console->PortEcoute(), requete).Statut, 200);
}

// Wrong passwords are scored in the program's blacklist (200 each, four
// tries: threshold 800): the fifth puts the address in quarantine, where
// the right password is refused too, while another address gets in; a
// right answer takes 240 back. Answers to challenges the server does not
// hold are no guesses and count nothing.
TEST_F(Console, MauvaisMotsDePasseEnListeNoire) {
  TBlackListNavigateurEssai blacklist;
  blacklist.SetNombreDeTentativesAvantBlacklistage(4);
  ServicesEchangeWeb().BlackList = &blacklist;
  auto console = Demarree();
  const uint16_t port = console->PortEcoute();
  // The description of the ports: any address may read it once in.
  const std::string requete = "GET /AdminServeurHttp.wsdl HTTP/1.1\r\nHost: x\r\n\r\n";
  // The exchange of EchangerAdministrateur, from a given address.
  const auto echanger = [&](const char* ASource, const Chaine& AMotDePasse, const char* ANonce = nullptr) {
    std::string challenge;
    {
      TClientHttpEssai client(port, ASource);
      client.Envoyer(requete);
      const std::string reponse = client.Reponse();
      if (reponse.rfind("HTTP/1.1 401 ", 0) != 0) return std::stoi(reponse.substr(9, 3));
      const size_t debut = reponse.find("WWW-Authenticate: ") + 18;
      challenge = reponse.substr(debut, reponse.find("\r\n", debut) - debut);
    }
    std::string autorisation = AutorisationDigest(requete, challenge, kLogin, AMotDePasse);
    if (ANonce) {
      const size_t debut = autorisation.find("nonce=\"") + 7;
      autorisation.replace(debut, autorisation.find('"', debut) - debut, ANonce);
    }
    TClientHttpEssai client(port, ASource);
    std::string avecReponse = requete;
    avecReponse.insert(avecReponse.find("\r\n") + 2, "Authorization: " + autorisation + "\r\n");
    client.Envoyer(avecReponse);
    return std::stoi(client.Reponse().substr(9, 3));
  };
  const TypeClientBlackList suspect{u"127.0.0.2", u""};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(echanger("127.0.0.2", u"Faux2Passe"), 403) << i;
  // Unknown challenges: refused, not counted.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(echanger("127.0.0.2", kMotDePasse, "00000000000000000000000000000000"), 403) << i;
  EXPECT_EQ(echanger("127.0.0.2", kMotDePasse), 200);
  TypeEnregistrementBlackList entree;
  ASSERT_TRUE(blacklist.LireEnregistrement(suspect, entree));
  EXPECT_EQ(entree.ComportementAnormal, 600 - 240);
  EXPECT_EQ(entree.AuthentificationRefuse, 3);
  EXPECT_EQ(entree.AuthentificationAccepte, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(echanger("127.0.0.2", u"Faux2Passe"), 403) << i;
  ASSERT_TRUE(blacklist.LireEnregistrement(suspect, entree));
  EXPECT_TRUE(entree.EnBlackList) << entree.ComportementAnormal;
  EXPECT_EQ(echanger("127.0.0.2", kMotDePasse), 403) << "the right password from an address in quarantine";
  EXPECT_EQ(echanger("127.0.0.3", kMotDePasse), 200);
  // The quarantine over (30 minutes, the code 3 of a new blacklist).
  FixerHorloge(EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 0, 0));
  EXPECT_EQ(echanger("127.0.0.2", kMotDePasse), 200);
  console->Arreter();
  ServicesEchangeWeb() = TServicesEchangeWeb();
}

// Each refused login is said in the journal "Blacklist" with its reason
// and the client, never with the password or what the client sent as an
// account: a wrong password (with what the account's password field
// keeps), another account, an answer to a challenge the console does not
// hold; then the quarantine the wrong passwords put the address in, said
// once. A flood of refusals writes 20 lines a minute, and the count of the
// others with the next minute's first line.
TEST_F(Console, RefusDitsDansLeJournalBlacklist) {
  const fs::path dossierJournal = Dossier / "Journaux/ServeurHttp/Blacklist";
  IPtr<TJournalHttpHtml> journal(new TJournalHttpHtml(u"Blacklist", u"", false, 20, u"", u"",
                                                      DepuisUtf8((dossierJournal / ".log").string())));
  journal->SetActif(true);
  TBlackListNavigateurEssai blacklist;
  blacklist.SetNombreDeTentativesAvantBlacklistage(4);
  ServicesEchangeWeb().BlackList = &blacklist;
  auto console = Demarree();
  const uint16_t port = console->PortEcoute();
  const std::string requete = "GET /AdminServeurHttp.wsdl HTTP/1.1\r\nHost: x\r\n\r\n";
  const auto echanger = [&](const char* ASource, const Chaine& ALogin, const Chaine& AMotDePasse,
                            const char* ANonce = nullptr) {
    std::string challenge;
    {
      TClientHttpEssai client(port, ASource);
      client.Envoyer(requete);
      const std::string reponse = client.Reponse();
      if (reponse.rfind("HTTP/1.1 401 ", 0) != 0) return std::stoi(reponse.substr(9, 3));
      const size_t debut = reponse.find("WWW-Authenticate: ") + 18;
      challenge = reponse.substr(debut, reponse.find("\r\n", debut) - debut);
    }
    std::string autorisation = AutorisationDigest(requete, challenge, ALogin, AMotDePasse);
    if (ANonce) {
      const size_t debut = autorisation.find("nonce=\"") + 7;
      autorisation.replace(debut, autorisation.find('"', debut) - debut, ANonce);
    }
    TClientHttpEssai client(port, ASource);
    std::string avecReponse = requete;
    avecReponse.insert(avecReponse.find("\r\n") + 2, "Authorization: " + autorisation + "\r\n");
    client.Envoyer(avecReponse);
    return std::stoi(client.Reponse().substr(9, 3));
  };
  const auto lignes = [&] {
    std::ifstream f(dossierJournal / "2026-12-16.log", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  };
  const auto compter = [](const std::string& ATexte, const std::string& AMotif) {
    size_t n = 0;
    for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1)) ++n;
    return n;
  };
  const std::string motDePasseFaux =
      "Console : connexion refusée au client 127.0.0.2 : mot de passe faux pour le compte « ADMIN » (le compte "
      "garde au plus 12 caractères de son mot de passe, majuscules et minuscules confondues).";
  EXPECT_EQ(echanger("127.0.0.2", kLogin, u"Faux2Passe"), 403);
  EXPECT_EQ(compter(lignes(), "09:00:00 " + motDePasseFaux + "</DIV>"), 1u) << lignes();
  EXPECT_EQ(echanger("127.0.0.2", u"<b>INTRUS</b>", kMotDePasse), 403);
  EXPECT_EQ(compter(lignes(), "Console : connexion refusée au client 127.0.0.2 : compte inconnu (la console s'ouvre "
                              "au compte « ADMIN » seulement)."),
            1u)
      << lignes();
  EXPECT_EQ(echanger("127.0.0.2", kLogin, kMotDePasse, "00000000000000000000000000000000"), 403);
  EXPECT_EQ(compter(lignes(), "Console : connexion refusée au client 127.0.0.2 : réponse à un défi que la console "
                              "ne tient pas ou plus (rechargez la page)."),
            1u)
      << lignes();
  // The other account counted as a wrong password: two more (800, the
  // threshold, not passed), then a third: quarantine, said once; refused
  // before any check from then on.
  EXPECT_EQ(echanger("127.0.0.2", kLogin, u"Faux2Passe"), 403);
  EXPECT_EQ(echanger("127.0.0.2", kLogin, u"Faux2Passe"), 403);
  const std::string quarantaine = "Console : client 127.0.0.2 en quarantaine pendant 30 min après trop de mots "
                                  "de passe faux : toute requête de sa part reçoit 403 d'ici là.";
  EXPECT_EQ(compter(lignes(), quarantaine), 0u) << lignes();
  EXPECT_EQ(echanger("127.0.0.2", kLogin, u"Faux2Passe"), 403);
  EXPECT_EQ(compter(lignes(), quarantaine), 1u) << lignes();
  EXPECT_EQ(echanger("127.0.0.2", kLogin, kMotDePasse), 403);
  EXPECT_EQ(compter(lignes(), motDePasseFaux), 4u) << lignes();
  EXPECT_EQ(compter(lignes(), quarantaine), 1u) << lignes();
  // Neither password nor the account the client named.
  EXPECT_EQ(lignes().find("Faux2Passe"), std::string::npos);
  EXPECT_EQ(lignes().find("Mot2Passe"), std::string::npos);
  EXPECT_EQ(lignes().find("INTRUS"), std::string::npos);
  EXPECT_EQ(echanger("127.0.0.3", kLogin, kMotDePasse), 200);

  // A flood of answers to unknown challenges (counted by no blacklist):
  // 20 lines in the minute, the 7 written above included.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(echanger("127.0.0.4", kLogin, kMotDePasse, "0123"), 403);
  EXPECT_EQ(compter(lignes(), "<DIV class=\"message\">"), 20u) << lignes();
  FixerHorloge(EncodeDate(2026, 12, 16) + EncodeTime(9, 1, 0, 0));
  EXPECT_EQ(echanger("127.0.0.4", kLogin, u"Faux2Passe"), 403);
  const std::string fin = lignes();
  const size_t compte = fin.find("09:01:00 Console : 17 refus de plus, non journalisés.</DIV>");
  EXPECT_NE(compte, std::string::npos) << fin;
  EXPECT_NE(fin.find("09:01:00 Console : connexion refusée au client 127.0.0.4 : mot de passe faux", compte),
            std::string::npos)
      << fin;
  console->Arreter();
  ServicesEchangeWeb() = TServicesEchangeWeb();
  journal.reset();
}

// An administrator's password of fewer than 8 characters, or no account at
// all, lets nobody in; the application journal says so once.
TEST_F(Console, CompteInutilisablePersonneNEntre) {
  auto journal = std::make_unique<TJournalHttpPeriodiqueSimple>(
      u"Application", Contexte.Repertoire + u"Journaux/Application/.log", true, false, false, 20, true);
  journal->SetActif(true);
  auto console = Demarree();
  const std::string requete = "GET /log.html HTTP/1.1\r\nHost: x\r\n\r\n";
  MotDePasse = u"Court12";
  EXPECT_EQ(EchangerAdministrateur(console->PortEcoute(), requete, u"Court12").Statut, 403);
  EXPECT_EQ(EchangerAdministrateur(console->PortEcoute(), requete, u"Court12").Statut, 403);
  AvecCompte = false;
  EXPECT_EQ(EchangerAdministrateur(console->PortEcoute(), requete).Statut, 403);
  std::ifstream f(Dossier / "Journaux/Application/2026-12-16.log", std::ios::binary);
  const std::string lignes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const std::string message = "aucune connexion n'est possible";
  const size_t premier = lignes.find(message);
  EXPECT_NE(premier, std::string::npos) << lignes;
  EXPECT_EQ(lignes.find(message, premier + 1), std::string::npos) << lignes;
  MotDePasse = kMotDePasse;
  AvecCompte = true;
  EXPECT_EQ(EchangerAdministrateur(console->PortEcoute(), requete).Statut, 200);
}

// The administration authentication decides whether the account may be
// used: a password it finds unfit (7 characters) lets nobody in, one it
// accepts (8) lets the administrator in; its refusal holds whatever the
// password, and without it registered nobody gets in.
TEST_F(Console, AuthentificationDAdministrationDecide) {
  auto console = Demarree();
  const std::string requete = "GET /log.html HTTP/1.1\r\nHost: x\r\n\r\n";
  const struct {
    const char16_t* MotDePasse;
    bool Refuse;
    bool Enregistree;
    int Statut;
  } cas[] = {
      {u"Sept777", false, true, 403},   {u"Huit8888", false, true, 200}, {u"Huit8888", true, true, 403},
      {u"Long2Passe!", false, false, 403}, {u"Long2Passe!", false, true, 200},
  };
  for (const auto& c : cas) {
    if (!c.Enregistree) {
      const IPtr<IInterface> enregistree =
          TSingletonDictionnaireExtensions::GetExtension(IAdministrationAuthentification::IID);
      TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
      MotDePasse = c.MotDePasse;
      EXPECT_EQ(EchangerAdministrateur(console->PortEcoute(), requete, c.MotDePasse).Statut, c.Statut);
      TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID, enregistree);
      continue;
    }
    MotDePasse = c.MotDePasse;
    MotDePasseRefuse = c.Refuse;
    EXPECT_EQ(EchangerAdministrateur(console->PortEcoute(), requete, c.MotDePasse).Statut, c.Statut)
        << VersUtf8(c.MotDePasse) << c.Refuse;
  }
  console->Arreter();
}

// The program's own administration authentication over the users base: a
// supervisor's password of 7 characters keeps the console closed, one of 8
// opens it to that password. The base keeps its passwords upper-cased, as
// the main server stores them, and the administrator may type the password
// in any case; another password stays refused.
TEST_F(Console, AuthentificationDuProgrammeSurLaBaseDesUtilisateurs) {
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IAdministrationAuthentification::IID,
      IPtr<IInterface>(static_cast<IAdministrationAuthentification*>(new TAdminServeurAuthentification())));
  auto console = Demarree();
  console->CompteAdministrateur = CompteAdministrateurBaseUtilisateurs;
  const std::string requete = "GET /log.html HTTP/1.1\r\nHost: x\r\n\r\n";
  const struct {
    const char16_t* Stocke;
    const char16_t* Tape;
    int Statut;
  } cas[] = {
      {u"Sept777", u"SEPT777", 403},           {u"Huit8888", u"HUIT8888", 200},
      {u"Superviseur1", u"Superviseur1", 200}, {u"Superviseur1", u"superviseur1", 200},
      {u"Superviseur1", u"SUPERVISEUR1", 200}, {u"Superviseur1", u"Superviseur2", 403},
      {u"Superviseur1", u"Superviseur", 403},
  };
  for (const auto& c : cas) {
    std::unique_ptr<TBaseXiUtilisateurs> base(TBaseXi::Creer<TBaseXiUtilisateurs>(0));
    TypeUtilisateur superviseur{};
    superviseur.Ident = 20;
    superviseur.GenreUtilisateur = GU_SuperUtilisateur;
    superviseur.NomUtilisateur = u"admin";
    superviseur.LoginUtilisateur.SetLogin(u"admin");
    superviseur.MotDePasse.SetMotDePasse(c.Stocke);
    base->Utilisateurs()->SetNumeroSuperviseur(base->Utilisateurs()->CreerArticle(superviseur));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        IPtr<IInterface>(static_cast<IGestionBaseUtilisateurs*>(new TGestionBaseUtilisateursEssai(base.get()))));
    EXPECT_EQ(EchangerAdministrateur(console->PortEcoute(), requete, c.Tape).Statut, c.Statut)
        << VersUtf8(c.Stocke) << " / " << VersUtf8(c.Tape);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  }
  console->Arreter();
}

// The state port through the console, as SOAP::Lite over LWP reaches it
// with the administrator's Digest credentials: before any link, then with a
// link up, the publication running, the main server in exclusive use and
// inputs waiting.
TEST_F(Console, PortEtatParSoapLite) {
  IPtr<IInterface> information(static_cast<IInformationApplicationJV*>(
      new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
  TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplicationJV::IID}, information);
  auto console = Demarree();
  const std::string script = DossierSourcesEssai() + "/web/tests/essai_console_etat.pl";
  const std::string adresse = "http://127.0.0.1:" + std::to_string(console->PortEcoute()) + "/";
  const auto executer = [&] {
    TProcessusEnfant pair;
    EXPECT_TRUE(pair.Lancer({"/usr/bin/perl", script, adresse, "ADMIN", VersUtf8(kMotDePasse)}));
    std::vector<std::string> lignes;
    std::string ligne;
    while (pair.LireLigne(ligne, std::chrono::seconds(30)) && ligne != "FIN") lignes.push_back(ligne);
    EXPECT_EQ(ligne, "FIN");
    pair.Terminer();
    return lignes;
  };
  EXPECT_EQ(executer(), (std::vector<std::string>{"ETAT connecte=false actif=false base=[] exclusif=false",
                                                  "SAISIES 0", "VERSION 21.0.0.15 2011"}));

  LienConnecteEssai::TAnneauSaisiesEssai saisies;
  THttpBufferSaisieClientLeger* anneau = saisies.Anneau;
  ASSERT_NE(anneau, nullptr);
  ASSERT_TRUE(LienConnecteEssai::EcrireSaisies(anneau, 4));
  LienConnecteEssai::TPublicationEssai publication(Contexte.Repertoire);
  publication.Definir(true, true);
  NetUser::SetNomBaseChargee(u"Collège Essai");
  {
    LienConnecteEssai::TLienConnecte lien;
    ASSERT_TRUE(lien.Connecter());
    TMkClientDonnees* client = lien.Fiche->Client();
    client->SurChangementModeExclusif(nullptr, true, GP_Client, 7, false, 0, client->IdentConnexion() + 1);
    EXPECT_EQ(executer(), (std::vector<std::string>{"ETAT connecte=true actif=true base=[Collège Essai] exclusif=true",
                                                    "SAISIES 4", "VERSION 21.0.0.15 2011"}));
  }
  NetUser::SetNomBaseChargee(Chaine());
  console->Arreter();
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
}

// The account is the users base's supervisor.
TEST(CompteAdministrateur, SuperviseurDeLaBaseDesUtilisateurs) {
  Chaine login;
  Chaine motDePasse;
  EXPECT_FALSE(CompteAdministrateurBaseUtilisateurs(login, motDePasse));
  std::unique_ptr<TBaseXiUtilisateurs> base(TBaseXi::Creer<TBaseXiUtilisateurs>(0));
  const auto creer = [&base](uint32_t AIdent, TypeGenreUtilisateur AGenre, const char16_t* ALogin,
                             const char16_t* AMotDePasse) {
    TypeUtilisateur utilisateur{};
    utilisateur.Ident = AIdent;
    utilisateur.GenreUtilisateur = AGenre;
    utilisateur.NomUtilisateur = ALogin;
    utilisateur.LoginUtilisateur.SetLogin(ALogin);
    utilisateur.MotDePasse.SetMotDePasseBrut(AMotDePasse);
    return base->Utilisateurs()->CreerArticle(utilisateur);
  };
  creer(10, GU_Standard, u"dupont", u"Secret123");
  const uint32_t superviseur = creer(20, GU_SuperUtilisateur, u"admin", u"Racine2026");
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionBaseUtilisateurs::IID,
      IPtr<IInterface>(static_cast<IGestionBaseUtilisateurs*>(new TGestionBaseUtilisateursEssai(base.get()))));
  EXPECT_FALSE(CompteAdministrateurBaseUtilisateurs(login, motDePasse));
  base->Utilisateurs()->SetNumeroSuperviseur(superviseur);
  EXPECT_TRUE(CompteAdministrateurBaseUtilisateurs(login, motDePasse));
  EXPECT_EQ(login, u"ADMIN");
  EXPECT_EQ(motDePasse, u"Racine2026");
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
}

// SOAP::Lite over LWP, whose Digest client answers the console's challenge:
// each port through real envelopes, then the refusals.
TEST_F(Console, PortsParSoapLite) {
  IPtr<TGestionPublicationConsoleEssai> gestion(new TGestionPublicationConsoleEssai);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionPublicationServeurHttp::IID,
      IPtr<IInterface>(static_cast<IGestionPublicationServeurHttp*>(gestion.get())));
  auto console = Demarree();
  const std::string script = DossierSourcesEssai() + "/web/tests/essai_console_soap.pl";
  const std::string adresse = "http://127.0.0.1:" + std::to_string(console->PortEcoute()) + "/";
  const auto executer = [&](const std::string& ALogin, const std::string& AMotDePasse) {
    TProcessusEnfant pair;
    EXPECT_TRUE(pair.Lancer({"/usr/bin/perl", script, adresse, ALogin, AMotDePasse}));
    std::vector<std::string> lignes;
    std::string ligne;
    while (pair.LireLigne(ligne, std::chrono::seconds(30)) && ligne != "FIN") lignes.push_back(ligne);
    EXPECT_EQ(ligne, "FIN");
    pair.Terminer();
    return lignes;
  };
  const std::vector<std::string> accepte = executer("ADMIN", VersUtf8(kMotDePasse));
  const std::vector<std::string> attendu = {
      "ESPACES 14 VIDES 4 PREMIER GE_Espace_Professeur professeur.html", "FAUTE Site publié",
      "ROOT ROOT,VERSION,TAILLEPROCESSUS,CONNECTEAUSERVEUR,BASECHARGEE,MODEEXCLUSIF,SITEPUBLIE,NOMBRESAISIEENATTENTE,"
      "NOMBRECLIENTLEGERCONNECTES"};
  EXPECT_EQ(accepte, attendu);
  EXPECT_EQ(gestion->Port, u"80");
  const std::vector<std::string> refuse = executer("ADMIN", "Autre2Passe");
  // The two calls of the publication port and the one of the surveillance port.
  EXPECT_EQ(refuse, std::vector<std::string>(3, "HTTP 403"));
  const std::vector<std::string> anonyme = executer("ADMIN", "");
  EXPECT_EQ(anonyme, std::vector<std::string>(3, "HTTP 401"));
  console->Arreter();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
}

}  // namespace AdministrationHttpViramelTest
