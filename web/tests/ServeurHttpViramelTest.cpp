#include "web/ServeurHttpViramel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "http/AiguilleurHttp.h"
#include "http/CompresseurHttp.h"
#include "http/JournauxEvenementsHttp.h"
#include "http/TraitementRequeteConsultationJournalHttp.h"
#include "http/fichiersinternet/DeclarationFichiersInternet.h"
#include "http/fichiersinternet/TraitementRequeteFichierHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "shell/CustomJournal.h"
#include "shell/JournalHttpCommun.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/ListeFournisseurLogStatistiques.h"
#include "shell/ListeJournauxHttp.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "foundation/XMLUtils.h"
#include "web/TraitementRequeteTest.h"
#include "web/TraitementRequetesDiagnostic.h"

namespace ServeurHttpViramelTest {

namespace fs = std::filesystem;

// A folder of its own for the journals and the parameter file, and the
// journals the application and the sign-on manager make.
class ServeurHttpViramel : public ::testing::Test {
 protected:
  void SetUp() override {
    FixerHorloge(EncodeDate(2026, 12, 16) + EncodeTime(9, 0, 0, 0));
    Dossier = fs::temp_directory_path() / ("ServeurHttpViramelTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    Contexte.Repertoire = DepuisUtf8(Dossier.string() + "/");
    Contexte.FournisseursStatistiques = IPtr<IListeFournisseurLogStatistiques>(new TListeFournisseurLogStatistiques(u"ServeurHttp"));
    CreerJournauxExternes();
  }
  void TearDown() override {
    Contexte = TypeContexteServeurHttpViramel();
    // The outside journals are the test's, as they are their makers' in the
    // program: freed here, they leave the registry to the tests after.
    JournauxExternes.clear();
    fs::remove_all(Dossier);
    LibererHorloge();
  }
  void CreerJournauxExternes() {
    Contexte.JournalApplication = Externe(new TJournalHttpPeriodiqueSimple(
        u"Application", Contexte.Repertoire + u"Journaux/ServeurHttp/Application/.log", true, true, false, 20, true));
    Contexte.JournalApplication->SetActif(true);
    Contexte.JournalEvenementCAS = Externe(TJournalHttpHtml::CreerJournalEvenements(
        u"EvenementCAS", false, 0, Contexte.Repertoire + u"Journaux/SSO/Evenements/.log"));
    Contexte.JournalFederationIdentiteCAS =
        Externe(new TJournalHttpXml(u"FederationIdentite_CAS", Chaine(), false, 0, Chaine(), u"Federation",
                                    Contexte.Repertoire + u"Journaux/SSO/.xml"));
  }
  IPtr<IAdministrationJournal> Externe(TCustomJournal* AJournal) {
    JournauxExternes.emplace_back(AJournal);
    return IPtr<IAdministrationJournal>(static_cast<IAdministrationJournal*>(AJournal));
  }
  IPtr<IPersistanceParametresApplicatif> Persistance() {
    return IPtr<IPersistanceParametresApplicatif>(new TPersistanceParametresApplicatif(
        DepuisUtf8((Dossier / "parametres.xcfg").string()), IPtr<IRecuperateurConfiguration>()));
  }
  fs::path Dossier;
  TypeContexteServeurHttpViramel Contexte;
  std::vector<std::unique_ptr<TCustomJournal>> JournauxExternes;
};

TEST_F(ServeurHttpViramel, LesSeizeJournauxEtLeursFichiers) {
  TServeurHttpViramel serveur(Contexte);
  const struct {
    const char16_t* Nom;
    const char* Fichier;
    bool Administrable;
    bool Actif;
  } cas[] = {
      {u"Evenements", "Journaux/ServeurHttp/Evenements/2026-12-16.log", false, true},
      {u"Traces", "Journaux/ServeurHttp/Traces/2026-12-16.txt", true, false},
      {u"TracesICS", "Journaux/ServeurHttp/TracesICS/2026-12-16.txt", true, false},
      {u"Saisie", "Journaux/ServeurHttp/Saisies/2026-12-16.log", true, true},
      {u"Exceptions", "Journaux/ServeurHttp/Exceptions/2026-12-16.log", false, true},
      {u"Application", "Journaux/ServeurHttp/Application/2026-12-16.log", true, true},
      {u"ClientCas", "Journaux/ServeurHttp/SSO/2026-12-16.log", true, true},
      {u"FichiersExternes", "Journaux/ServeurHttp/FichiersExternes/2026-12-16.log", true, true},
      {u"EvenementCAS", "Journaux/SSO/Evenements/2026-12-16.log", false, false},
      {u"FederationIdentite_CAS", "Journaux/SSO/2026-12-16.xml", false, false},
      {u"Blacklist", "Journaux/ServeurHttp/Blacklist/2026-12-16.log", false, true},
      {u"EvenementWeb", "Journaux/WebService/Evenements/2026-12-16.log", true, true},
      {u"TracesWeb", "Journaux/WebService/Traces/2026-12-16.log", true, false},
      {u"AccesEspace", "Journaux/ServeurHttp/AccesEspace/2026-12-16.log", true, true},
      {u"Connexions", "Journaux/ServeurHttp/Connexions/2026-12-16.xml", false, true},
      {u"TracesDebug", "Journaux/ServeurHttp/TracesDebug/2026-12-16.txt", true, false},
  };
  EXPECT_EQ(serveur.ListeJournaux()->GetListeJournaux().size(), std::size(cas));
  for (const auto& c : cas) {
    const std::string nom = VersUtf8(c.Nom);
    const IPtr<IAdministrationJournal> journal = serveur.ListeJournaux()->GetJournal(c.Nom);
    ASSERT_TRUE(journal) << nom;
    EXPECT_EQ(journal->GetAdministrable(), c.Administrable) << nom;
    EXPECT_EQ(journal->GetActif(), c.Actif) << nom;
    auto* ecrivain = dynamic_cast<TCustomJournal*>(journal.get());
    ASSERT_NE(ecrivain, nullptr) << nom;
    ecrivain->SetActif(true);
    ecrivain->Ecrire(u"ligne");
    EXPECT_TRUE(fs::exists(Dossier / c.Fichier)) << nom;
    EXPECT_EQ(journal->GetNomFichierCourant(), DepuisUtf8((Dossier / c.Fichier).string())) << nom;
  }
  // The periodic journals stamp their lines, or not.
  const auto contenu = [this](const char* AFichier) {
    std::ifstream f(Dossier / AFichier, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  EXPECT_EQ(contenu("Journaux/WebService/Traces/2026-12-16.log"), "ligne\r\n");
  EXPECT_EQ(contenu("Journaux/ServeurHttp/Saisies/2026-12-16.log").substr(0, 26), "16/12/2026 09:00:00:000 : ");
  // The blacklist's journal has no page of its own (the blacklist gives it
  // one); the connections' is an XML document.
  EXPECT_EQ(contenu("Journaux/ServeurHttp/Blacklist/2026-12-16.log").find("<"), std::string::npos);
  EXPECT_NE(contenu("Journaux/ServeurHttp/Connexions/2026-12-16.xml").find("<Connexions>"), std::string::npos);
  EXPECT_NE(contenu("Journaux/ServeurHttp/Evenements/2026-12-16.log").find("<SCRIPT>"), std::string::npos);
  // The server's events reach the events journal and the two trace ones.
  EXPECT_EQ(serveur.JournalEvenements(), dynamic_cast<TLogHttpCommunStats*>(
                                              serveur.ListeJournaux()->GetJournal(u"Evenements").get()));
}

TEST_F(ServeurHttpViramel, EtatsSauvesApresRedemarrage) {
  const Chaine allumes[] = {u"TracesICS", u"Traces", u"TracesWeb", u"TracesDebug"};
  const Chaine eteints[] = {u"Saisie", u"Application"};
  {
    Contexte.Persistance = Persistance();
    TServeurHttpViramel serveur(Contexte);
    for (const Chaine& nom : allumes) {
      serveur.ListeJournaux()->GetJournal(nom)->SetActif(true);
      serveur.ListeJournaux()->Ecrire(nom);
    }
    for (const Chaine& nom : eteints) {
      serveur.ListeJournaux()->GetJournal(nom)->SetActif(false);
      serveur.ListeJournaux()->Ecrire(nom);
    }
  }
  // A new run: a new parameter file object, new journals.
  Contexte = TypeContexteServeurHttpViramel();
  Contexte.Repertoire = DepuisUtf8(Dossier.string() + "/");
  CreerJournauxExternes();
  Contexte.Persistance = Persistance();
  TServeurHttpViramel serveur(Contexte);
  const struct {
    const char16_t* Nom;
    bool Actif;
  } cas[] = {
      {u"TracesICS", true},  {u"Saisie", false},   {u"Application", false},
      // Not kept: as at start whatever was done before.
      {u"Traces", false},    {u"TracesWeb", false}, {u"TracesDebug", false},
  };
  for (const auto& c : cas) EXPECT_EQ(serveur.ListeJournaux()->GetJournal(c.Nom)->GetActif(), c.Actif) << VersUtf8(c.Nom);
}

TEST_F(ServeurHttpViramel, FournisseursDeStatistiques) {
  {
    TServeurHttpViramel serveur(Contexte);
    ASSERT_EQ(Contexte.FournisseursStatistiques->Nombre(), 2);
    EXPECT_EQ(Contexte.FournisseursStatistiques->Element(0)->GetNom(), u"Evenements");
    EXPECT_EQ(Contexte.FournisseursStatistiques->Element(1)->GetNom(), u"Connexions");
  }
  EXPECT_EQ(Contexte.FournisseursStatistiques->Nombre(), 0);
}

TEST_F(ServeurHttpViramel, SesJournauxPartentAvecLui) {
  // What a writer by name found before the server; the server's own journal
  // while it lives (when it is the first of its name); that again after it.
  const Chaine propres[] = {u"Evenements",  u"Traces",           u"TracesICS",  u"Saisie",       u"Exceptions",
                            u"ClientCas",   u"FichiersExternes", u"Blacklist",  u"EvenementWeb", u"TracesWeb",
                            u"AccesEspace", u"Connexions",       u"TracesDebug"};
  std::vector<TCustomJournal*> avant, siens;
  for (const Chaine& nom : propres) avant.push_back(TCustomJournal::GetJournalParNom(nom));
  {
    TServeurHttpViramel serveur(Contexte);
    for (size_t i = 0; i < std::size(propres); ++i) {
      auto* journal = dynamic_cast<TCustomJournal*>(serveur.ListeJournaux()->GetJournal(propres[i]).get());
      ASSERT_NE(journal, nullptr) << VersUtf8(propres[i]);
      EXPECT_TRUE(TCustomJournal::EstEnregistre(journal)) << VersUtf8(propres[i]);
      if (!avant[i]) {
        EXPECT_EQ(TCustomJournal::GetJournalParNom(propres[i]), journal) << VersUtf8(propres[i]);
      }
      siens.push_back(journal);
    }
  }
  for (size_t i = 0; i < std::size(propres); ++i) {
    EXPECT_FALSE(TCustomJournal::EstEnregistre(siens[i])) << VersUtf8(propres[i]);
    EXPECT_EQ(TCustomJournal::GetJournalParNom(propres[i]), avant[i]) << VersUtf8(propres[i]);
  }
  // The context's journals are their maker's: still there, and writable.
  for (const IPtr<IAdministrationJournal>& externe :
       {Contexte.JournalApplication, Contexte.JournalEvenementCAS, Contexte.JournalFederationIdentiteCAS}) {
    auto* journal = dynamic_cast<TCustomJournal*>(externe.get());
    EXPECT_TRUE(TCustomJournal::EstEnregistre(journal)) << VersUtf8(externe->GetNom());
  }
  dynamic_cast<TCustomJournal*>(Contexte.JournalApplication.get())->EcrireSiActif(u"encore là");
  EXPECT_TRUE(fs::exists(Dossier / "Journaux/ServeurHttp/Application/2026-12-16.log"));
}

TEST_F(ServeurHttpViramel, RoutesDesEspaces) {
  TDeclarationFichiersHttp declaration(u"Absent\\main.xml", Contexte.Repertoire, u"Essai");
  Contexte.DeclarationFichiers = &declaration;
  TServeurHttpViramel serveur(Contexte);
  TTraitementRequeteHttp* parDefaut = nullptr;
  ASSERT_TRUE(serveur.Aiguilleur()->Aiguiller(GRH_Get, u"/un/fichier.js", parDefaut));
  EXPECT_NE(dynamic_cast<TTraitementRequeteFichierHttpPublie*>(parDefaut), nullptr);
  enum TypeAttendu { Aucun, Journaux, JournauxPost, Traduction, ParDefaut, Blacklist, Connexions, Test, Externes };
  const struct {
    TypeGenreRequeteHttp Genre;
    const char16_t* Chemin;
    TypeAttendu Attendu;
  } cas[] = {
      {GRH_Get, u"/log.html", Journaux},
      {GRH_Get, u"\\LOG.html", Journaux},
      {GRH_Get, u"log.html", Journaux},
      // Three pieces, the middle one "E_..._C_...", the last exactly
      // "traductions.js".
      {GRH_Get, u"/E_1_C_123/traductions.js", Traduction},
      {GRH_Get, u"/E_1_C_123/Traductions.js", ParDefaut},
      {GRH_Get, u"/E_1_123/traductions.js", ParDefaut},
      {GRH_Get, u"/a/E_1_C_123/traductions.js", ParDefaut},
      {GRH_Get, u"/X_1_C_123/traductions.js", ParDefaut},
      // The request dumps are not served here: the files handler answers.
      {GRH_Get, u"/requetes/1.xml", ParDefaut},
      {GRH_Get, u"/BlacklistEnCours.html", Blacklist},
      {GRH_Get, u"/blacklistencours.html", Blacklist},
      {GRH_Get, u"/ConnexionEnCours.html", Connexions},
      {GRH_Get, u"/Test.html", Test},
      {GRH_Get, u"/FichiersExternes/a/b.pdf", Externes},
      {GRH_Get, u"/FICHIERSEXTERNES/a", Externes},
      {GRH_Get, u"/x/FichiersExternes/a", ParDefaut},
      {GRH_Post, u"/Test.html", Aucun},
      // The journals' page takes its forms' changes.
      {GRH_Post, u"/log.html", JournauxPost},
      {GRH_Post, u"\\LOG.html", JournauxPost},
      {GRH_Post, u"/autre", Aucun},
      {GRH_Post, u"/", Aucun},
  };
  for (const auto& c : cas) {
    TTraitementRequeteHttp* traitement = nullptr;
    const bool trouve = serveur.Aiguilleur()->Aiguiller(c.Genre, c.Chemin, traitement);
    const std::string nom = VersUtf8(c.Chemin);
    switch (c.Attendu) {
      case Aucun: EXPECT_FALSE(trouve) << nom; break;
      case Journaux: EXPECT_EQ(traitement, serveur.TraitementJournaux()) << nom; break;
      case JournauxPost: EXPECT_TRUE(trouve && traitement != nullptr) << nom; break;
      case Traduction:
        EXPECT_NE(dynamic_cast<TTraitementRequeteFichierTraduction*>(traitement), nullptr) << nom;
        break;
      case ParDefaut: EXPECT_EQ(traitement, parDefaut) << nom; break;
      case Blacklist: EXPECT_EQ(traitement, serveur.TraitementBlacklist()) << nom; break;
      case Connexions: EXPECT_EQ(traitement, serveur.TraitementConnexions()) << nom; break;
      case Test: EXPECT_NE(dynamic_cast<TTraitementRequeteTest*>(traitement), nullptr) << nom; break;
      case Externes:
        EXPECT_NE(dynamic_cast<TTraitementRequeteFichiersExternes*>(traitement), nullptr) << nom;
        break;
    }
  }
}

TEST_F(ServeurHttpViramel, CompresseurEtAccesDuSupport) {
  TServeurHttpViramel serveur(Contexte);
  EXPECT_TRUE(serveur.GestionnaireCompresseurs()->FActif);
  EXPECT_EQ(serveur.TraitementJournaux()->IpsAutorisees()->EnChaine(), u"127.0.0.1;");
  // No support address is set: allowing the support lets no one else in.
  serveur.AutoriserAccesSupport(true);
  EXPECT_EQ(serveur.TraitementJournaux()->IpsAutorisees()->EnChaine(), u"127.0.0.1;");
  serveur.AutoriserAccesSupport(false);
  EXPECT_EQ(serveur.TraitementJournaux()->IpsAutorisees()->EnChaine(), u"127.0.0.1;");
  // Without a declaration of files, nothing answers an unknown GET.
  TTraitementRequeteHttp* traitement = nullptr;
  EXPECT_FALSE(serveur.Aiguilleur()->Aiguiller(GRH_Get, u"/un/fichier.js", traitement));
}

// The support's addresses are the administrator's, in the parameter file.
TEST_F(ServeurHttpViramel, AdressesDuSupportParametrees) {
  Contexte.Persistance = Persistance();
  IDOMElement groupe, element;
  Contexte.Persistance->NoeudAEcrire(u"PARAMETRESSUPPORT", 1, groupe, true);
  XMLUtils::AjouterElement(groupe, u"ADRESSES", u" 192.0.2.10; 203.0.113.0-203.0.113.63 ", element);
  TServeurHttpViramel serveur(Contexte);
  EXPECT_EQ(serveur.AdressesSupport(), u"192.0.2.10; 203.0.113.0-203.0.113.63");
  EXPECT_EQ(serveur.TraitementJournaux()->IpsAutorisees()->EnChaine(), u"127.0.0.1;");
  serveur.AutoriserAccesSupport(true);
  EXPECT_EQ(serveur.TraitementJournaux()->IpsAutorisees()->EnChaine(),
            u"127.0.0.1;192.0.2.10;203.0.113.0-203.0.113.63;");
  serveur.AutoriserAccesSupport(false);
  EXPECT_EQ(serveur.TraitementJournaux()->IpsAutorisees()->EnChaine(), u"127.0.0.1;");
}

// Over HTTP on 127.0.0.1: the journal page answers the loopback only, an
// unknown POST is 404, and answers are compressed when the browser accepts it.
TEST_F(ServeurHttpViramel, EchangesSurLaBoucleLocale) {
  TServeurHttpViramel serveur(Contexte);
  serveur.Adresse = u"127.0.0.1";
  serveur.Port = u"0";
  serveur.Demarrer();
  {
    TClientHttpEssai client(serveur.PortEcoute());
    client.Envoyer("GET /log.html HTTP/1.1\r\nHost: x\r\n\r\n");
    const std::string reponse = client.Reponse();
    EXPECT_NE(reponse.find("200 OK"), std::string::npos);
    EXPECT_NE(reponse.find("TracesICS"), std::string::npos);
  }
  {
    // Another machine (another loopback address stands for it) is refused.
    TClientHttpEssai client(serveur.PortEcoute(), "127.0.0.2");
    client.Envoyer("GET /log.html HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_NE(client.Reponse().find("403"), std::string::npos);
  }
  {
    // A journal changes only by the page's own form: not by a GET (a
    // crawler on the machine), nor by a POST without the page's token (a
    // page of another site).
    const IPtr<IAdministrationJournal> traces = serveur.ListeJournaux()->GetJournal(u"Traces");
    ASSERT_TRUE(traces);
    ASSERT_FALSE(traces->GetActif());
    EXPECT_EQ(EchangerAvecServeurEssai(serveur.PortEcoute(), "GET /log.html?n=Traces&a=activer HTTP/1.1\r\nHost: x\r\n\r\n")
                  .Statut,
              405);
    EXPECT_EQ(EchangerAvecServeurEssai(serveur.PortEcoute(), RequetePostJournaux("n=Traces&a=activer")).Statut, 403);
    EXPECT_EQ(EchangerAvecServeurEssai(serveur.PortEcoute(),
                                       RequetePostJournaux("n=Traces&a=activer&jeton=0123456789abcdef0123456789abcdef"))
                  .Statut,
              403);
    EXPECT_FALSE(traces->GetActif());
    const std::string jeton = JetonPageJournaux(
        EchangerAvecServeurEssai(serveur.PortEcoute(), "GET /log.html HTTP/1.1\r\nHost: x\r\n\r\n").Corps);
    const ReponseBruteEssai reponse =
        EchangerAvecServeurEssai(serveur.PortEcoute(), RequetePostJournaux("n=Traces&a=activer&jeton=" + jeton));
    EXPECT_EQ(reponse.Statut, 200);
    EXPECT_TRUE(traces->GetActif());
    EXPECT_NE(reponse.Corps.find("name=a value=desactiver"), std::string::npos) << reponse.Corps;
    traces->SetActif(false);
  }
  {
    TClientHttpEssai client(serveur.PortEcoute());
    client.Envoyer("GET /log.html HTTP/1.1\r\nHost: x\r\nAccept-Encoding: deflate\r\n\r\n");
    EXPECT_NE(client.Reponse().find("Content-Encoding: deflate"), std::string::npos);
  }
  {
    TClientHttpEssai client(serveur.PortEcoute());
    client.Envoyer("POST /appelfonctionz00 HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
    EXPECT_NE(client.Reponse().find("404"), std::string::npos);
  }
  {
    // The expired-post entry is routed: its answer is the error frame.
    TClientHttpEssai client(serveur.PortEcoute());
    client.Envoyer("POST /ErreurSurPost HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
    const std::string reponse = client.Reponse();
    EXPECT_NE(reponse.find("200 OK"), std::string::npos);
    EXPECT_NE(reponse.find("0__0&&"), std::string::npos);
  }
  serveur.Arreter();
}

}  // namespace ServeurHttpViramelTest
