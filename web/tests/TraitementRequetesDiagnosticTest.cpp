#include "web/TraitementRequetesDiagnostic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/I_Journal.h"
#include "shell/CustomJournal.h"
#include "shell/ListeJournauxHttp.h"
#include "shell/OptionsLibrairies.h"
#include "web/AnalyseRequeteXML.h"
#include "web/ServeurHttpViramel.h"
#include "web/ServicesEchangeWeb.h"
#include "web/VlmHttpBlackListServeurHttp.h"

namespace TraitementRequetesDiagnosticTest {

namespace fs = std::filesystem;

std::string LireFichier(const fs::path& AChemin) {
  std::ifstream flux(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
}

// The space server of a folder of its own, listening on 127.0.0.1, with
// the product's blacklist as the program's.
class Diagnostics : public ::testing::Test {
 protected:
  void SetUp() override {
    FixerHorloge(EncodeDate(2026, 12, 16) + EncodeTime(11, 20, 0, 0));
    Dossier = fs::temp_directory_path() / ("TraitementRequetesDiagnosticTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(Dossier.string() + "/"));
    Contexte.Repertoire = DepuisUtf8(Dossier.string() + "/");
    Contexte.GestionnaireFichiersPublies = &FichiersPublies;
    BlackList = std::make_unique<TVlmHttpBlackListServeurHttp>([] { return std::vector<Chaine>(); },
                                                               [] { return std::vector<Chaine>(); });
    BlackList->SetNombreDeTentativesAvantBlacklistage(4);
    ServicesEchangeWeb().BlackList = BlackList.get();
  }
  void TearDown() override {
    Liberer();
    ServicesEchangeWeb() = TServicesEchangeWeb();
    BlackList.reset();
    GOptionsLibrairies.debug = false;
    DisqueVolumeInformations::FixerRepertoireApplication(Chaine());
    fs::remove_all(Dossier);
    LibererHorloge();
  }
  // One GET from ASource on a server made now.
  std::string Obtenir(TServeurHttpViramel& AServeur, const std::string& AChemin, const char* ASource = nullptr) {
    TClientHttpEssai client(AServeur.PortEcoute(), ASource);
    client.Envoyer("GET " + AChemin + " HTTP/1.1\r\nHost: x\r\n\r\n");
    return client.Reponse();
  }
  // A new server listening (the previous one freed).
  TServeurHttpViramel* Demarrer() {
    Liberer();
    Serveur.reset(new TServeurHttpViramel(Contexte));
    Serveur->Adresse = u"127.0.0.1";
    Serveur->Port = u"0";
    Serveur->Demarrer();
    return Serveur.get();
  }
  void Liberer() { Serveur.reset(); }
  std::unique_ptr<TServeurHttpViramel> Serveur;
  fs::path Dossier;
  TGestionnaireFichiersPubliesRurovEra FichiersPublies;
  TypeContexteServeurHttpViramel Contexte;
  std::unique_ptr<TVlmHttpBlackListServeurHttp> BlackList;
};

TEST_F(Diagnostics, PagesDeLaBlacklistEtDesConnexionsAuSeulServeur) {
  const TypeClientBlackList suspendu{u"127.0.0.2", u""};
  for (int i = 0; i < 9; ++i) BlackList->AjouterEvenementSurBlackList(suspendu, E_A_AccesSurPagePriveRefuse);
  TServeurHttpViramel* serveur = Demarrer();
  const std::string page = Obtenir(*serveur, "/BlacklistEnCours.html");
  EXPECT_NE(page.find("200 OK"), std::string::npos);
  EXPECT_NE(page.find("Content-Type: text/html"), std::string::npos);
  EXPECT_NE(page.find("AjouterLog (false, false, true);"), std::string::npos);
  EXPECT_NE(page.find("AjouterBlacklist (\"1\", \"127.0.0.2\", \"16/12/2026-11:20:00\", \"0\", \"0\", \"0\", \"0\", "
                      "\"9\", \"1\");"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("</BODY>\r\n</HTML>"), std::string::npos);
  const std::string connexions = Obtenir(*serveur, "/connexionencours.html");
  EXPECT_NE(connexions.find("200 OK"), std::string::npos);
  EXPECT_NE(connexions.find("AjouterInformations (\"\", 11, 20);"), std::string::npos);
  // Any other address, the blacklisted one and a clean one alike, is refused.
  for (const char* source : {"127.0.0.2", "127.0.0.3"})
    for (const char* chemin : {"/BlacklistEnCours.html", "/ConnexionEnCours.html"})
      EXPECT_NE(Obtenir(*serveur, chemin, source).find("403"), std::string::npos) << source << chemin;
  serveur->Arreter();
}

TEST_F(Diagnostics, ConnexionsDeLaTableDesSessions) {
  Objet_AnalyseRequeteXML table(nullptr);
  ServicesEchangeWeb().AnalyseRequeteXML = &table;
  TServeurHttpViramel* serveur = Demarrer();
  const std::string page = Obtenir(*serveur, "/ConnexionEnCours.html");
  EXPECT_NE(page.find(" AjouterNombreConnectes (\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\");"),
            std::string::npos)
      << page;
  // The server frees the sessions of the table when it goes: before it.
  Liberer();
  ServicesEchangeWeb().AnalyseRequeteXML = nullptr;
}

TEST_F(Diagnostics, SansBlacklistRienAMontrer) {
  ServicesEchangeWeb().BlackList = nullptr;
  TServeurHttpViramel* serveur = Demarrer();
  EXPECT_NE(Obtenir(*serveur, "/BlacklistEnCours.html").find("404"), std::string::npos);
  EXPECT_NE(Obtenir(*serveur, "/ConnexionEnCours.html").find("404"), std::string::npos);
  serveur->Arreter();
}

TEST_F(Diagnostics, FichiersExternesJournalises) {
  TServeurHttpViramel* serveur = Demarrer();
  for (const char* chemin : {"/FichiersExternes/x", "/FICHIERSEXTERNES/x", "/fichiersexternes/DocJoint/a%20b.pdf"})
    EXPECT_NE(Obtenir(*serveur, chemin).find("404 Not Found"), std::string::npos) << chemin;
  serveur->Arreter();
  const std::string journal = LireFichier(Dossier / "Journaux/ServeurHttp/FichiersExternes/2026-12-16.log");
  EXPECT_NE(journal.find("TTraitementRequeteFichiersExternes.Verifier> /FichiersExternes/x"), std::string::npos)
      << journal;
  EXPECT_NE(journal.find("TTraitementRequeteFichiersExternes.Verifier> /FICHIERSEXTERNES/x"), std::string::npos);
  EXPECT_NE(journal.find("TTraitementRequeteFichiersExternes.Verifier> /fichiersexternes/DocJoint/a%20b.pdf"),
            std::string::npos);
  EXPECT_NE(journal.find("ExisteFichierDUrl> 0"), std::string::npos);
}

TEST(DiagnosticsFiltres, CheminsAcceptes) {
  TFiltreRequeteFichiersExternes externes;
  TFiltreRequeteFichierRequetes requetes;
  const struct {
    const char16_t* Chemin;
    bool Externe, Requete;
  } cas[] = {
      {u"/FichiersExternes/a.pdf", true, false}, {u"/FICHIERSEXTERNES/a", true, false},
      {u"/FichiersExternes/", true, false},      {u"/FichiersExternes", false, false},
      {u"/x/FichiersExternes/a", false, false},  {u"/requetes/1.xml", false, true},
      {u"/Requetes/1.xml", false, false},        {u"/requetes", false, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(externes.EstConcernePar(c.Chemin), c.Externe) << VersUtf8(c.Chemin);
    EXPECT_EQ(requetes.EstConcernePar(c.Chemin), c.Requete) << VersUtf8(c.Chemin);
  }
}

// The external files' folder is the manager's folder that holds the file,
// so that the file opened is confined to it.
TEST(DiagnosticsFiltres, RacineDUnFichierExterne) {
  TGestionnaireFichiersPubliesRurovEra gestionnaire;
  gestionnaire.AddChemin(u"/srv/a/wwwroot");
  gestionnaire.AddChemin(u"/srv/b/wwwroot/");
  TTraitementRequeteFichiersExternes traitement(&gestionnaire, nullptr);
  EXPECT_EQ(traitement.RacineDuFichier(u"/srv/a/wwwroot/DocJoint/x.pdf"), u"/srv/a/wwwroot");
  EXPECT_EQ(traitement.RacineDuFichier(u"/srv/b/wwwroot/DocJoint/x.pdf"), u"/srv/b/wwwroot");
  EXPECT_EQ(traitement.RacineDuFichier(u"/srv/a/wwwrootx/x.pdf"), u"");
  EXPECT_EQ(traitement.RacineDuFichier(u""), u"");
  TTraitementRequeteFichiersExternes sansGestionnaire(nullptr, nullptr);
  EXPECT_EQ(sansGestionnaire.RacineDuFichier(u"/srv/a/wwwroot/x.pdf"), u"");
}

TEST_F(Diagnostics, RequetesDeboguees) {
  fs::create_directories(Dossier / "wwwroot/requetes/sous");
  std::ofstream(Dossier / "wwwroot/requetes/sous/1.xml") << "<Requete/>";
  std::ofstream(Dossier / "secret.txt") << "secret";
  {
    // Not debugging: no route, the request falls through (no default here).
    TServeurHttpViramel* serveur = Demarrer();
    EXPECT_NE(Obtenir(*serveur, "/requetes/sous/1.xml").find("404"), std::string::npos);
    serveur->Arreter();
  }
  GOptionsLibrairies.debug = true;
  TServeurHttpViramel* serveur = Demarrer();
  const std::string reponse = Obtenir(*serveur, "/requetes/sous/1.xml");
  EXPECT_NE(reponse.find("200 OK"), std::string::npos);
  EXPECT_NE(reponse.find("Content-Type: text/xml"), std::string::npos);
  EXPECT_NE(reponse.find("<Requete/>"), std::string::npos);
  for (const char* chemin : {"/requetes/../../secret.txt", "/requetes/%2e%2e/%2E%2E/secret.txt",
                             "/requetes/sous/..%2f..%2f..%2fsecret.txt", "/requetes//etc/passwd",
                             "/requetes/" "%2F" "etc/passwd"}) {
    const std::string refus = Obtenir(*serveur, chemin);
    EXPECT_NE(refus.find("404"), std::string::npos) << chemin;
    EXPECT_EQ(refus.find("secret"), std::string::npos) << chemin;
  }
  // Only the server itself reads them.
  EXPECT_NE(Obtenir(*serveur, "/requetes/sous/1.xml", "127.0.0.2").find("403"), std::string::npos);
  serveur->Arreter();
}

}  // namespace TraitementRequetesDiagnosticTest
