#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "http/AiguilleurHttp.h"
#include "http/fichiersinternet/DeclarationFichiersInternet.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/ArgumentsProcessus.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "shell/CmdLine.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/ListeFournisseurLogStatistiques.h"
#include "shell/ListeJournauxHttp.h"
#include "shell/ParametresServeurHttp.h"
#include "web/AdministrationHttpViramel.h"
#include "web/VlmGestionnaireTraductionAdminServeurHttp.h"

namespace AdministrationHttpViramelTest {

namespace fs = std::filesystem;

// A folder of its own for the journals and the console's settings, which
// the test registers as the program does.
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
  }
  void TearDown() override {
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
  // Started on a free port of the loopback.
  std::unique_ptr<TAdministrationHttpViramelServeurHttp> Demarree() {
    Parametres(true, u"0");
    auto console = std::make_unique<TAdministrationHttpViramelServeurHttp>(Contexte);
    console->Configurer(false, u"8001");
    console->Demarrer();
    return console;
  }
  fs::path Dossier;
  TypeContexteAdministrationHttpViramel Contexte;
  std::vector<Chaine> Arguments;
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
  const ReponseBruteEssai reponse = EchangerAvecServeurEssai(
      console->PortEcoute(), "GET /Administration.ServeurHttp.html?profil=3 HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Entete("content-type"), "text/html; charset=UTF-8");
  EXPECT_EQ(reponse.Corps,
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
            "<html lang=\"fr\" xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
            "<head>\r\n"
            "<title>Console d\\'Administration du serveur .NET</title>\r\n"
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
  fs::create_directories(Dossier / "wwwroot/Console");
  {
    std::ofstream f(Dossier / "wwwroot/Console/main.xml", std::ios::binary);
    f << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<declarations><chemin>wwwroot</chemin>"
         "<espace valeur=\"12\">AdministrationServeurHttp</espace></declarations>\n";
  }
  TDeclarationFichiersHttp declaration(u"Console\\main.xml", DepuisUtf8(Dossier.string() + "/"), u"");
  Contexte.DeclarationFichiers = &declaration;
  auto console = Demarree();
  const ReponseBruteEssai reponse = EchangerAvecServeurEssai(
      console->PortEcoute(),
      "GET /administration.serveurhttp.html?profil=1;alert(1)%3C/script%3E HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_NE(reponse.Corps.find("var GProfilConnexion = \"1;alert(1)<\\/script>\";\n"), std::string::npos)
      << reponse.Corps;
  console->Arreter();
}

TEST_F(Console, ScriptDesTraductions) {
  auto console = Demarree();
  const Chaine crc = console->Traductions()->GetCRC32(Administration_ServeurHttp);
  const ReponseBruteEssai reponse = EchangerAvecServeurEssai(
      console->PortEcoute(), "GET /E_12_C_" + VersUtf8(crc) + "/traductions.js HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Corps, VersUtf8(console->Traductions()->GetPage(Administration_ServeurHttp)));
  EXPECT_NE(reponse.Corps.find("GTraductions.add(\"zoneInfosPrincipales.base\", \"Base : \");\r\n"), std::string::npos);
  // Another version is not the console's current script.
  EXPECT_EQ(EchangerAvecServeurEssai(console->PortEcoute(), "GET /E_12_C_1/traductions.js HTTP/1.1\r\nHost: x\r\n\r\n")
                .Statut,
            404);
  console->Arreter();
}

TEST_F(Console, JournauxDeLaConsoleSeulement) {
  auto console = Demarree();
  const ReponseBruteEssai reponse =
      EchangerAvecServeurEssai(console->PortEcoute(), "GET /log.html HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  for (const char* nom : {"Console_Evenements", "Console_Traces", "Console_TracesICS"})
    EXPECT_NE(reponse.Corps.find(nom), std::string::npos) << nom;
  for (const char* nom : {"\"Evenements\"", "\"Traces\"", "\"Saisie\"", "\"Connexions\""})
    EXPECT_EQ(reponse.Corps.find(nom), std::string::npos) << nom;
  console->Arreter();
}

// The description of the ports loads in python3-zeep: the document that
// imports each port's, written to files with its imports pointing to them.
TEST_F(Console, WsdlLuParZeep) {
  auto console = Demarree();
  const std::string hote = "127.0.0.1:" + std::to_string(console->PortEcoute());
  const auto obtenir = [&](const std::string& AChemin) {
    const ReponseBruteEssai reponse =
        EchangerAvecServeurEssai(console->PortEcoute(), "GET " + AChemin + " HTTP/1.1\r\nHost: " + hote + "\r\n\r\n");
    EXPECT_EQ(reponse.Statut, 200) << AChemin;
    EXPECT_EQ(reponse.Entete("content-type"), "text/xml; charset=UTF-8") << AChemin;
    return reponse.Corps;
  };
  std::string principal = obtenir("/AdminServeurHttp.wsdl");
  const std::vector<std::string> ports = {"IJvAdminServeurHttpPublicationServeur",
                                          "IJvAdminServeurHttpSurveillanceServeur"};
  for (const std::string& port : ports) {
    const std::string adresse = "http://" + hote + "/AdminServeurHttp.wsdl?port=" + port;
    const size_t position = principal.find(adresse);
    ASSERT_NE(position, std::string::npos) << principal;
    principal.replace(position, adresse.size(), port + ".wsdl");
    std::ofstream(Dossier / (port + ".wsdl"), std::ios::binary) << obtenir("/AdminServeurHttp.wsdl?port=" + port);
  }
  EXPECT_EQ(EchangerAvecServeurEssai(console->PortEcoute(),
                                     "GET /AdminServeurHttp.wsdl?port=IInconnu HTTP/1.1\r\nHost: x\r\n\r\n")
                .Statut,
            404);
  std::ofstream(Dossier / "AdminServeurHttp.wsdl", std::ios::binary) << principal;

  const char* source = std::getenv("MK_SOURCE_DIR");
  const std::string script = std::string(source ? source : "../..") + "/foundation/tests/data/zeep_operations.py";
  FILE* sortie = ::popen(
      ("/usr/bin/python3 " + script + " " + (Dossier / "AdminServeurHttp.wsdl").string() + " 2>&1").c_str(), "r");
  ASSERT_NE(sortie, nullptr);
  std::string texte;
  char tampon[4096];
  for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, sortie)) > 0;) texte.append(tampon, n);
  EXPECT_EQ(::pclose(sortie), 0) << texte;
  for (const char* attendu :
       {"IJvAdminServeurHttpPublicationServeurPort http://", "IJvAdminServeurHttpSurveillanceServeurPort http://",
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
  const ReponseBruteEssai reponse = EchangerAvecServeurEssai(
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

}  // namespace AdministrationHttpViramelTest
