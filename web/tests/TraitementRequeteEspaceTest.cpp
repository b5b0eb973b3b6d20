#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "domain/tests/DomaineEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "http/ReponseHttp.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "http/UtilitaireUserAgent.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/Conversions.h"
#include "queries/Requetes_EtablissementBase.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/I_Journal.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "shell/VlmGestionnaireTraductionHttp.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/reference/tests/LignesEssai.h"
#include "web/NavigateurCompatibilite.h"
#include "web/ParametresENT.h"
#include "web/ServeurHttpViramel.h"
#include "web/ServicesEchangeWeb.h"
#include "web/TraitementRequeteEspace.h"
#include "web/VlmHttpBlackListServeurHttp.h"
#include "web/tests/DeclarationApplicationEssai.h"
#include "web/tests/PublicationEspacesEssai.h"

namespace TraitementRequeteEspaceTest {

namespace fs = std::filesystem;

const char* const kFirefox = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:120.0) Gecko/20100101 Firefox/120.0";
const char* const kIE6 = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)";

// The space server with its whole route table on a free port, the
// application's services wired to what each test sets.
class TraitementRequeteEspace : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = fs::temp_directory_path() / ("TraitementRequeteEspaceTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    Contexte.Repertoire = DepuisUtf8(Dossier.string() + "/");
    Serveur.reset(new TServeurHttpViramel(Contexte));
    Serveur->Adresse = u"127.0.0.1";
    Serveur->Port = u"0";
    Serveur->Demarrer();
    ParametresENT = IPtr<TParametresENT>(
        new TParametresENT(IPtr<IPersistanceParametresApplicatif>(new TPersistanceParametresApplicatif(
            DepuisUtf8((Dossier / "parametres.xcfg").string()), IPtr<IRecuperateurConfiguration>()))));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionPublicationServeurHttp::IID,
                                                       IPtr<IInterface>(Publication->CommeInterface()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                       IPtr<IInterface>(ParametresENT->CommeInterface()));
    // The product's blacklist: its CAS relays are those of the ENT settings.
    BlackList = std::make_unique<TVlmHttpBlackListServeurHttp>();
    TServicesEchangeWeb& services = ServicesEchangeWeb();
    services.BlackList = BlackList.get();
    services.ModeExclusifWeb = [this]() { return Exclusif; };
    services.EtatFichiersDeclares = [this]() { return EtatFichiers; };
    services.RedirigerVersServeurCas = [this](TMkConnexionHttp&, TReponseHttp& AReponse, const Chaine& ATitre) {
      if (!RedirectionCas) return false;
      AReponse.Corps = u"vers CAS : " + ATitre;
      return true;
    };
  }
  void TearDown() override {
    ServicesEchangeWeb() = TServicesEchangeWeb();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
    BlackList.reset();
    Serveur->Arreter();
    Serveur.reset();
    fs::remove_all(Dossier);
  }

  ReponseBruteEssai Lire(const std::string& AChemin, const char* AAgent = kFirefox) {
    return EchangerAvecServeurEssai(Serveur->PortEcoute(),
                                    "GET " + AChemin + " HTTP/1.1\r\nHost: x\r\nUser-Agent: " + AAgent + "\r\n\r\n");
  }
  // The Start call of the entry page of a space, as its body's onload
  // writes it.
  static std::string Start(int AEspace, const char* AEnt = "false", const char* ACas = "false", int AJeton = 0,
                           const char* ADoubleAuth = "") {
    return "onload=\"Start(" + std::to_string(AEspace) + ", " + AEnt + ", " + ACas + ", 0, " + std::to_string(AJeton) +
           ", '', '" + ADoubleAuth + "');\" onunload=\"surDechargement();\"";
  }
  // 127.0.0.1 among the CAS relays of the ENT settings, or not.
  void RelaisCas(bool AOui) {
    if (AOui)
      ParametresENT->AjouterIPAutoriseeCAS(u"127.0.0.1");
    else
      ParametresENT->SupprimerIPAutoriseeCAS(u"127.0.0.1");
    BlackList->LireAdressesProxyCAsAutorisees();
  }
  static bool Contient(const std::string& ATexte, const std::string& AMorceau) {
    return ATexte.find(AMorceau) != std::string::npos;
  }

  fs::path Dossier;
  TypeContexteServeurHttpViramel Contexte;
  std::unique_ptr<TServeurHttpViramel> Serveur;
  IPtr<TPublicationEspacesEssai> Publication{new TPublicationEspacesEssai};
  IPtr<TParametresENT> ParametresENT;
  std::unique_ptr<TVlmHttpBlackListServeurHttp> BlackList;
  bool Exclusif = false;
  int32_t EtatFichiers = 0;
  bool RedirectionCas = false;
};

TEST_F(TraitementRequeteEspace, PageDEntreeDUnEspace) {
  const ReponseBruteEssai r = Lire("/professeur.html");
  ASSERT_EQ(r.Statut, 200);
  EXPECT_EQ(r.Corps.rfind("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                          "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"fr\" xml:lang=\"fr\">\r\n<head>\r\n"
                          "<title>VIRAMEL, Logiciel de gestion de vie scolaire.</title>\r\n",
                          0),
            0U)
      << r.Corps;
  const std::string crc = VersUtf8(Serveur->Traductions()->GetCRC32(Espace_Professeur));
  EXPECT_TRUE(Contient(r.Corps, "<script type=\"text/javascript\" src=\"E_1_C_" + crc + "/traductions.js\"></script>"));
  EXPECT_TRUE(Contient(r.Corps, "<body id=\"id_body\" " + Start(1) + ">\r\n"));
  EXPECT_TRUE(Contient(r.Corps, VersUtf8(u"Java script non activé.<br />Veuillez le réactiver.")));
  EXPECT_FALSE(Contient(r.Corps, "viewport"));
  EXPECT_FALSE(Contient(r.Corps, "ControlerDelimiteurFinUrl"));
  EXPECT_EQ(r.Corps.substr(r.Corps.size() - 18), "</body>\r\n</html>\r\n");
  EXPECT_EQ(r.Entete("cache-control"), "no-store, no-cache, must-revalidate");
  EXPECT_TRUE(r.A("expires"));

  const ReponseBruteEssai mobile = Lire("/mobile.eleve.html");
  EXPECT_TRUE(Contient(mobile.Corps, Start(6)));
  EXPECT_TRUE(Contient(mobile.Corps,
                       "<meta name=\"viewport\" content=\"initial-scale=1.0, maximum-scale=1.0, "
                       "width=device-width\" />"));
  EXPECT_TRUE(Contient(Lire("/professeur.html?redimcadres=1").Corps,
                       "parent.document.getElementById(\"Cadres\").rows = \"0,*,0\";"));

  // Each entry page is journaled in "AccesEspace".
  std::string journal;
  for (const auto& fichier : fs::directory_iterator(Dossier / "Journaux/ServeurHttp/AccesEspace")) {
    std::ifstream flux(fichier.path());
    journal += std::string(std::istreambuf_iterator<char>(flux), {});
  }
  EXPECT_TRUE(Contient(journal, " : Page Espace 1")) << journal;
  EXPECT_TRUE(Contient(journal, " : Page Espace 6")) << journal;
}

// With a declaration of the browser application, the pages of the spaces it
// holds a script for load it; the others say in words that it is not
// installed, what is served all the same and where the README explains it,
// and load nothing. Each is journaled as a visit of the space's page.
TEST_F(TraitementRequeteEspace, PageSansApplication) {
  auto declaration = DeclarationApplicationEssai(Dossier, "Espace", {"Professeur"});
  Serveur->Arreter();
  Contexte.DeclarationFichiers = declaration.get();
  Serveur.reset(new TServeurHttpViramel(Contexte));
  Serveur->Adresse = u"127.0.0.1";
  Serveur->Port = u"0";
  Serveur->Demarrer();

  const ReponseBruteEssai professeur = Lire("/professeur.html");
  EXPECT_TRUE(Contient(professeur.Corps, "/espace/application.js\"></script>")) << professeur.Corps;
  EXPECT_TRUE(Contient(professeur.Corps, Start(1)));
  const struct {
    const char* Requete;
    std::string Titre;
  } cas[] = {{"/parent.html", "Espace Parents"},
             {"/eleve.html", VersUtf8(u"Espace Élèves")},
             {"/mobile.eleve.html", VersUtf8(u"Espace Élèves")},
             {"/connexionent?espace=parent", "Espace Parents"},
             {"/", "VIRAMEL, Logiciel de gestion de vie scolaire."}};
  for (const auto& c : cas) {
    const ReponseBruteEssai r = Lire(c.Requete);
    EXPECT_EQ(r.Statut, 200) << c.Requete;
    for (const std::string& attendu :
         {"<title>" + c.Titre + VersUtf8(u" : application web non installée</title>"),
          VersUtf8(u"<p>Un navigateur n&#39;a rien à afficher ici : l&#39;application web des espaces"),
          std::string("tools/ClientEspaces/client_espaces.py"), std::string("README.md#ce-que-sert-le-programme")})
      EXPECT_TRUE(Contient(r.Corps, attendu)) << c.Requete << " : " << attendu << "\n" << r.Corps;
    for (const char* absent : {"<script", "traductions.js", "onload"})
      EXPECT_FALSE(Contient(r.Corps, absent)) << c.Requete << " : " << absent;
  }
  std::string journal;
  for (const auto& fichier : fs::directory_iterator(Dossier / "Journaux/ServeurHttp/AccesEspace")) {
    std::ifstream flux(fichier.path());
    journal += std::string(std::istreambuf_iterator<char>(flux), {});
  }
  EXPECT_TRUE(Contient(journal, " : Page Espace 2")) << journal;
  EXPECT_TRUE(Contient(journal, " : Page Espace 6")) << journal;
}

// The request's values reach the page only checked: "doubleauth" as letters
// and digits, the token by its number; a token's secret is never written.
TEST_F(TraitementRequeteEspace, ValeursDeLaRequeteDansLaPage) {
  const struct {
    const char* Requete;
    std::string Attendu;
  } cas[] = {
      {"/parent.html?doubleauth=Ab12cd", Start(2, "false", "false", 0, "Ab12cd")},
      {"/parent.html?doubleauth=%27);alert(1);//", Start(2)},
      {"/parent.html?doubleauth=%3C/script%3E", Start(2)},
      {"/parent.html?jeton=42", Start(2, "false", "false", 42)},
      {"/parent.html?jeton=x", Start(2)},
      {"/parent.html?mode_CAS=true", Start(2)},
  };
  for (const auto& c : cas) EXPECT_TRUE(Contient(Lire(c.Requete).Corps, c.Attendu)) << c.Requete;
}

TEST_F(TraitementRequeteEspace, HuitVerificationsDansLOrdre) {
  // Every refusal at once; each round lifts the one that answered.
  BlackList->FSeuilEntreeEnBlackList = 10;
  BlackList->AjouterEvenementSurBlackList(TypeClientBlackList{u"127.0.0.1", Chaine()}, E_A_AccesSurPagePublique);
  EtatFichiers = 1;
  Exclusif = true;
  Publication->Active = false;
  Publication->NonPublies = {Espace_Eleve};
  ParametresENT->SetActivationCAS(true);
  ParametresENT->SetAccesDirectAuxEspaces(false);
  RedirectionCas = true;
  const std::string requete = "/eleve.html?jeton=3&mode_CAS=1";

  const struct {
    const char* Attendu;
    std::function<void()> Lever;
  } etapes[] = {
      {"Votre adresse IP est provisoirement suspendue!", [&] { BlackList->EffacerLaBlacklist(); }},
      {"Veuillez contacter l'administrateur VIRAMEL.", [&] { EtatFichiers = 0; }},
      {"La base de l'établissement est en cours de maintenance.<br>Veuillez recharger la page ultérieurement.",
       [&] { Exclusif = false; }},
      {"La page que vous recherchez est actuellement indisponible ou inexistante", [&] { Publication->Active = true; }},
      {"L'Espace auquel vous voulez accéder n'est pas publié", [&] { Publication->NonPublies.clear(); }},
      {"Votre navigateur est incompatible avec ce site.", [] {}},
  };
  for (const auto& etape : etapes) {
    const ReponseBruteEssai r = Lire(requete, kIE6);
    EXPECT_EQ(r.Statut, 200) << etape.Attendu;
    EXPECT_TRUE(Contient(r.Corps, etape.Attendu)) << etape.Attendu << "\n" << r.Corps;
    etape.Lever();
  }
  // The token with CAS on and no direct access: refused to a client that is
  // not an authorised CAS relay; the browser check passes with a browser.
  EXPECT_TRUE(
      Contient(Lire(requete).Corps, "La page que vous recherchez est actuellement indisponible ou inexistante"));
  RelaisCas(true);
  // A request with a token is never sent to the CAS server.
  EXPECT_TRUE(Contient(Lire(requete).Corps, Start(3, "false", "true", 3)));
  EXPECT_EQ(Lire("/eleve.html").Corps, VersUtf8(u"vers CAS : VIRAMEL, Logiciel de gestion de vie scolaire."));
  RedirectionCas = false;
  EXPECT_TRUE(Contient(Lire("/eleve.html").Corps, Start(3)));
  // Direct access allowed: the token passes for any client.
  RelaisCas(false);
  ParametresENT->SetAccesDirectAuxEspaces(true);
  EXPECT_TRUE(Contient(Lire(requete).Corps, Start(3, "false", "false", 3)));
}

// "FD=1" skips the browser check and nothing else.
TEST_F(TraitementRequeteEspace, ForcerLeNavigateur) {
  EXPECT_TRUE(Contient(Lire("/eleve.html", kIE6).Corps, "Votre navigateur est incompatible avec ce site."));
  EXPECT_TRUE(Contient(Lire("/eleve.html?FD=1", kIE6).Corps, Start(3)));
  EXPECT_TRUE(Contient(Lire("/eleve.html?FD=2", kIE6).Corps, "incompatible"));
  Publication->NonPublies = {Espace_Eleve};
  EXPECT_TRUE(Contient(Lire("/eleve.html?FD=1", kIE6).Corps, "n'est pas publié"));
  Publication->NonPublies.clear();
  Exclusif = true;
  EXPECT_TRUE(Contient(Lire("/eleve.html?FD=1", kIE6).Corps, "maintenance"));
}

TEST_F(TraitementRequeteEspace, PageDeMessage) {
  Publication->Active = false;
  EXPECT_EQ(
      Lire("/academie.html").Corps,
      VersUtf8(u"<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\r\n"
               u"<style type=\"text/css\">\r\n"
               u".titre {font-family: Arial, Verdana, Geneva, Helvetica, sans-serif; font-size: 16px; "
               u"font-weight: bold; text-transform: none;}\r\n"
               u".message {font-family: Arial, Verdana, Geneva, Helvetica, sans-serif; font-size: 13px; "
               u"text-transform: none;}\r\n"
               u"</style>\r\n</head>\r\n<body bgcolor=\"#FFFFFF\" style=\"border: 0px; margin: 0px;\">\r\n"
               u"<table border=\"0\" cellspacing=\"5\" cellpadding=\"0\">\r\n"
               u"<tr><td class=\"titre\">Impossible d'afficher la page</td></tr>\r\n"
               u"<tr><td class=\"message\">La page que vous recherchez est actuellement indisponible ou "
               u"inexistante</td></tr>\r\n</table>\r\n</body>\r\n</html>\r\n"));
}

TEST_F(TraitementRequeteEspace, EntreesDeLEnt) {
  const struct {
    const char* Requete;
    int Statut;
    std::string Attendu;
  } cas[] = {
      {"/connexionent?espace=professeur", 200, Start(1, "true")},
      {"/connexionent?espace=viescolaire", 200, Start(13, "true")},
      {"/connexionent?espace=eleve&mobile=true", 200, Start(6, "true")},
      {"/connexionent?espace=parent&mobile=1", 200, Start(7, "true")},
      {"/connexionent?espace=entreprise&mobile=true", 200, Start(4, "true")},
      {"/connexionent?espace=x", 404, ""},
      {"/connexionent?espace=Professeur", 404, ""},
      {"/connexionent", 404, ""},
  };
  // Neither publication nor the browser is checked there.
  Publication->Active = false;
  for (const auto& c : cas) {
    const ReponseBruteEssai r = Lire(c.Requete, kIE6);
    EXPECT_EQ(r.Statut, c.Statut) << c.Requete;
    if (c.Statut == 200) EXPECT_TRUE(Contient(r.Corps, c.Attendu)) << c.Requete << "\n" << r.Corps;
  }
  const ReponseBruteEssai ent = Lire("/espaceent");
  EXPECT_TRUE(Contient(ent.Corps, "var GJeton;"));
  EXPECT_TRUE(Contient(ent.Corps,
                       "onload=\"GJeton = window.name; if (window.name != 'espace') "
                       "{window.name = 'espaceent';}\""));
}

TEST_F(TraitementRequeteEspace, PageCommuneSelonLesEspacesPublies) {
  const ReponseBruteEssai tous = Lire("/");
  EXPECT_TRUE(Contient(tous.Corps,
                       "<body class=\"Scroll PageAccueil\" onload=\"ControlerDelimiteurFinUrl(0, false, "
                       "false);\">\r\n"))
      << tous.Corps;
  EXPECT_TRUE(Contient(tous.Corps,
                       "function ControlerDelimiteurFinUrl(AGenreEspace, AENT) {var LUrl = "
                       "window.location.href; Start(AGenreEspace, AENT);}"));
  EXPECT_TRUE(Contient(tous.Corps, "src=\"E_0_C_"));
  EXPECT_FALSE(Contient(tous.Corps, "Start(0"));

  Publication->NonPublies = {Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise, Espace_Etablissement};
  EXPECT_EQ(Lire("/").Corps,
            "<html>\r\n<body onload=\"window.location = window.location + 'academie.html';\">\r\n"
            " </body>\r\n</html>\r\n");
  Publication->NonPublies.insert(Espace_Academie);
  EXPECT_TRUE(Contient(Lire("/").Corps, "La page que vous recherchez est actuellement indisponible ou inexistante"));
  // The mobile spaces do not count.
  Publication->NonPublies = {Espace_Professeur, Espace_Parent, Espace_Entreprise, Espace_Academie,
                             Espace_Etablissement};
  EXPECT_TRUE(Contient(Lire("/").Corps, "'eleve.html'"));

  // The common page passes the chain of checks first.
  Publication->NonPublies.clear();
  Exclusif = true;
  EXPECT_TRUE(Contient(Lire("/").Corps, "maintenance"));
  Exclusif = false;
  EXPECT_TRUE(Contient(Lire("/", kIE6).Corps, VersUtf8(u"Votre navigateur est incompatible avec ce site,")));
}

TEST_F(TraitementRequeteEspace, PagesSansEspace) {
  EXPECT_TRUE(Contient(Lire("/mobile.html").Corps,
                       "La page que vous recherchez est actuellement indisponible ou "
                       "inexistante"));
  Publication->Active = false;
  const struct {
    const char* Chemin;
    const char* Cadre;
  } demonstrations[] = {{"/testmobileparent.html", "mobile.parent.html"},
                        {"/testmobileeleve.html", "mobile.eleve.html"},
                        {"/testmobileprofesseur.html", "mobile.professeur.html"}};
  for (const auto& d : demonstrations) {
    const ReponseBruteEssai r = Lire(d.Chemin);
    EXPECT_TRUE(Contient(r.Corps, std::string("<iframe src=\"") + d.Cadre + "\"")) << d.Chemin;
    EXPECT_TRUE(Contient(r.Corps, std::string("<a id=\"url\" href=\"") + d.Cadre + "\"></a>")) << d.Chemin;
    EXPECT_FALSE(Contient(r.Corps, "\n")) << d.Chemin;
  }
  const ReponseBruteEssai microsoft = Lire("/PageMicrosoft");
  EXPECT_EQ(microsoft.Corps.rfind("<form id=\"000\" target=\"iframe_upload_fichier_111\" action=\"uploadfichier\" "
                                  "method=\"post\" enctype=\"multipart/form-data\">",
                                  0),
            0U);
  EXPECT_TRUE(Contient(microsoft.Corps,
                       "<input type=\"hidden\" id=\"333111\" name=\"NumeroOrdreCommunication\" "
                       "value=\"\" />"));
}

TEST_F(TraitementRequeteEspace, PagesDesNavigateursCompatibles) {
  // The common space lists the browsers of the agent's system, on white.
  const ReponseBruteEssai liste = Lire("/NavigateurNonCompatible.html", kIE6);
  EXPECT_TRUE(Contient(liste.Corps, VersUtf8(u"      Votre navigateur est incompatible avec ce site,\r\n<br>\r\n"
                                             u"      utilisez un des navigateurs de la liste ci-dessous :\r\n")));
  EXPECT_TRUE(Contient(liste.Corps, "Internet Explorer</a> version 7 et suivantes<BR>"));
  EXPECT_TRUE(Contient(liste.Corps, ".Texte20, .Texte13, .Texte12 {color: black;}"));
  EXPECT_TRUE(Contient(liste.Corps, "background-color: white;\">"));
  EXPECT_TRUE(Contient(liste.Corps, VersUtf8(u"<br>Accéder tout de même à&nbsp;<a href=\"./?FD=1\">la page "
                                             u"d'accueil</a><br><br>")));
  EXPECT_FALSE(Contient(liste.Corps, "le site mobile"));
  const std::string linux = Lire("/NavigateurNonCompatible.html",
                                 "Mozilla/5.0 (X11; Linux x86_64; rv:2.0) "
                                 "Gecko/20100101 Firefox/2.0")
                                .Corps;
  EXPECT_TRUE(Contient(linux, "Firefox</a> version 3 et suivantes"));
  EXPECT_FALSE(Contient(linux, "Internet Explorer"));

  // A space's page: the sentence alone, the link to enter anyway.
  const ReponseBruteEssai espace = Lire("/professeur.html", kIE6);
  EXPECT_TRUE(Contient(espace.Corps, VersUtf8(u"      Votre navigateur est incompatible avec ce site.\r\n")));
  EXPECT_FALSE(Contient(espace.Corps, "liste ci-dessous"));
  EXPECT_TRUE(Contient(espace.Corps, VersUtf8(u"<a href=\"professeur.html?FD=1\">l'Espace Professeurs</a>")));
  EXPECT_TRUE(Contient(espace.Corps, "<td class=\"Texte20 Gras\" align=\"left\">Espace Professeurs</td>"));
  // A mobile space's link is named after its desktop space, apostrophe and
  // all.
  const struct {
    const char* Chemin;
    const char16_t* Texte;
  } mobiles[] = {
      {"/mobile.eleve.html", u"\">l'Espace Élèves</a><br><br>"},
      {"/mobile.parent.html", u"\">l'Espace Parents</a><br><br>"},
      {"/mobile.professeur.html", u"\">l'Espace Professeurs</a><br><br>"},
  };
  for (const auto& m : mobiles) {
    const std::string page = Lire(m.Chemin, kIE6).Corps;
    EXPECT_TRUE(Contient(page, VersUtf8(u"<br>Accéder tout de même à&nbsp;<a href=\""))) << m.Chemin << page;
    EXPECT_TRUE(Contient(page, VersUtf8(m.Texte))) << m.Chemin << page;
    EXPECT_FALSE(Contient(page, "\">l'</a>")) << m.Chemin;
  }
  Publication->NonPublies = {Espace_Professeur};
  EXPECT_TRUE(Contient(Lire("/professeur.html?FD=1", kIE6).Corps, "n'est pas publié"));
}

// A browser that the mobile site supports is offered the mobile page of
// the space, when that one is published.
TEST_F(TraitementRequeteEspace, LienVersLeSiteMobile) {
  const char* opera = "Opera/9.80 (Windows NT 6.1; U; fr) Presto/2.2.15 Version/10.10";
  EXPECT_TRUE(Contient(Lire("/parent.html", opera).Corps,
                       "Votre navigateur est compatible avec <a href=\"/mobile.parent.html\" target=\"_blank\">le site "
                       "mobile</a>.<br>"));
  EXPECT_FALSE(Contient(Lire("/entreprise.html", opera).Corps, "le site mobile"));
  Publication->NonPublies = {Mobile_Parent};
  EXPECT_FALSE(Contient(Lire("/parent.html", opera).Corps, "le site mobile"));
  EXPECT_FALSE(Contient(Lire("/parent.html", kIE6).Corps, "le site mobile"));
  // The path of the request is written as a value, never as markup.
  Publication->NonPublies.clear();
  const Chaine page = THttpNavigateur::ComposeNavigateursCompatibles(
      TUtilitaireUserAgent::GetUserAgent(DepuisUtf8(opera)), Espace_Parent, u"/\"><script>x</script>");
  EXPECT_NE(page.find(u"href=\"/mobile.&quot;&gt;&lt;script&gt;x&lt;/mobile.script&gt;\""), Chaine::npos)
      << VersUtf8(page);
  EXPECT_EQ(page.find(u"<script>"), Chaine::npos);
}

// The establishment's name and the space's theme come from the loaded base.
TEST_F(TraitementRequeteEspace, NomDeLEtablissementEtThemeDeLEspace) {
  TBaseCouranteEssai base(0, true);
  TypeEtablissement etablissement{};
  etablissement.Nom = u"Collège \"<b>\" & Cie";
  TypeEtablissementBase principal{};
  principal.Rang = Et_Principal;
  principal.NumeroEtablissement = CreerLigne(*base->XiEtablissement(), etablissement);
  CreerLigne(*base->XiEtablissementBase(), principal);
  // A space's row of the publication tree with its "Theme" value.
  auto espaceAvecTheme = [&](TypeGenreEspace AEspace, const char16_t* ATheme) {
    TXiPublicationSurInternet& arbre = *base->XiPublicationSurInternet();
    TypePublicationSurInternet espace;
    arbre.InitialiserArticle(&espace);
    espace.Nom = u"Espace";
    espace.Indice = AEspace;
    espace.Publie = true;
    CreerLigne(arbre, espace);
    TypePublicationSurInternet theme;
    arbre.InitialiserArticle(&theme);
    theme.IdentPere = espace.Ident;
    theme.Nom = u"Theme";
    theme.TypeVariable = TypeHttpCardinal;
    theme.Valeur = ATheme;
    CreerLigne(arbre, theme);
  };
  espaceAvecTheme(Espace_Professeur, u"3");
  espaceAvecTheme(Espace_Parent, u"0");
  espaceAvecTheme(Espace_Eleve, u"1");
  espaceAvecTheme(Espace_Entreprise, u"22");

  const std::string page = Lire("/professeur.html", kIE6).Corps;
  EXPECT_TRUE(Contient(page, VersUtf8(u"<td class=\"Texte20\" align=\"right\">Collège &quot;&lt;b&gt;&quot; &amp; "
                                      u"Cie</td>")))
      << page;
  // Theme 3: the third colour set, its lightest shade behind the message,
  // its dark shade for the text.
  EXPECT_TRUE(Contient(page, "{color: #994136;}"));
  EXPECT_TRUE(Contient(page, "background-color: #FFF4F2;"));
  // The mobile space takes its desktop space's theme.
  EXPECT_TRUE(Contient(Lire("/mobile.professeur.html", kIE6).Corps, "{color: #994136;}"));
  // Themes 0, 1 and unknown values take the first set.
  for (const char* chemin : {"/parent.html", "/eleve.html", "/entreprise.html"})
    EXPECT_TRUE(Contient(Lire(chemin, kIE6).Corps, "{color: #737373;}")) << chemin;
}

}  // namespace TraitementRequeteEspaceTest
