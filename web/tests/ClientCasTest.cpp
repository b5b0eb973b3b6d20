#include "web/ClientCas.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "http/AiguilleurHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/FuseauHoraire.h"
#include "platform/ProcessusEnfant.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "platform/tests/PortLibreEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "shell/I_GestionParametresENT.h"
#include "shell/OptionsProduits.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/ParametresENT.h"
#include "web/ServeurHttpClientCas.h"
#include "web/ServicesEchangeWeb.h"
#include "web/TraitementRequeteRurovEra.h"

namespace ClientCasTest {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char16_t kBase[] = u"/viramel.net/cas";

// The parameters of the tests: the defaults, a CAS server and the callback
// on the given ports of 127.0.0.1.
TypeParamAuthCas Parametres(uint16_t APortCas, uint16_t APortRappel) {
  // Never filled: the defaults (attribute names, category values).
  TypeParamAuthCas p;
  Type_ParamAuthCas::CompleterParametres(p, kBase);
  p.ActiverAuth = true;
  p.UrlServeurCas = u"https://127.0.0.1:" + IntToStr(static_cast<int32_t>(APortCas));
  p.UrlPublique = u"http://127.0.0.1:8080";
  p.Https = false;
  p.PortIp = APortRappel;
  p.ParamUrlBase = kBase;
  p.UrlClientCas = u"http://127.0.0.1:" + IntToStr(static_cast<int32_t>(APortRappel)) + kBase;
  p.UrlClientCasExplicite = true;
  return p;
}

// The product's client as the tests need it: the identity read as the
// identity search reads it, then the success page.
class TClientCasEssai : public TClientCas {
 public:
  using TClientCas::TClientCas;
  Chaine IdentifierUtilisateur(const TDocumentXml& AReponse, const Chaine& ACheminService) override {
    Identites.push_back(LireIdentite(AReponse));
    return PageAuthentificationReussie(u"ConnexionENT&&7__secret", u"eleve",
                                       ACheminService.find(u"mobile") != Chaine::npos);
  }
  Chaine NumeroEtablissement() override { return Uai; }

  std::vector<TypeIdentiteCas> Identites;
  Chaine Uai = u"0123456A";
};

// ---- An answer of the CAS server, as the tests write it.
struct Reponse {
  std::string Protocole = "urn:oasis:names:tc:SAML:1.0:protocol";
  std::string Assertion = "urn:oasis:names:tc:SAML:1.0:assertion";
  std::string Statut = "<Status><StatusCode Value=\"samlp:Success\"/></Status>";
  std::string AttributsResponse;
  std::string Conditions;
  std::string Attributs =
      "<Attribute AttributeName=\"nom\"><AttributeValue>DUPONT</AttributeValue></Attribute>"
      "<Attribute AttributeName=\"prenom\"><AttributeValue>Léa</AttributeValue></Attribute>"
      "<Attribute AttributeName=\"categories\"><AttributeValue>National_1</AttributeValue></Attribute>";

  std::string Texte() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
           "<Response xmlns=\"" +
           Protocole + "\"" + AttributsResponse + ">" + Statut + "<Assertion xmlns=\"" + Assertion + "\">" +
           Conditions + "<AttributeStatement><Subject><NameIdentifier>eleve.cas</NameIdentifier></Subject>" +
           Attributs + "</AttributeStatement></Assertion></Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  }
};

std::string Attribut(const std::string& ANom, const std::string& AValeur) {
  return "<Attribute AttributeName=\"" + ANom + "\"><AttributeValue>" + AValeur + "</AttributeValue></Attribute>";
}

Chaine Message(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const std::exception& e) {
    return MessageException(e);
  }
  return u"(pas d'erreur)";
}

class ClientCas : public ::testing::Test {
 protected:
  void SetUp() override { GOptionsCommunProduitsServeurHttp = cOptionsCommunProduitsServeurHttpDefaut; }
  void TearDown() override { GOptionsCommunProduitsServeurHttp = cOptionsCommunProduitsServeurHttpDefaut; }
  TClientCasEssai Client{Parametres(8443, 8080), nullptr};
};

TEST_F(ClientCas, ExtractionDuTicket) {
  const struct {
    const char16_t* Url;
    const char16_t* Ticket;
    const char16_t* Reste;
  } cas[] = {
      {u"/eleve.html?ticket=ST-1-abc", u"ST-1-abc", u"/eleve.html"},
      {u"/eleve.html?login=true&ticket=ST-2", u"ST-2", u"/eleve.html?login=true"},
      // "?ticket=" wins over an earlier "&ticket=".
      {u"/p.html?a=1&ticket=X?ticket=Y", u"Y", u"/p.html?a=1&ticket=X"},
      {u"/eleve.html?ticket=", u"", u"/eleve.html"},
      {u"/eleve.html?tickets=ST-3", u"", u"/eleve.html?tickets=ST-3"},
      {u"/eleve.html", u"", u"/eleve.html"},
  };
  for (const auto& c : cas) {
    Chaine url = c.Url;
    EXPECT_EQ(TClientCas::ExtraireTicketCas(url), c.Ticket) << VersUtf8(c.Url);
    EXPECT_EQ(url, c.Reste) << VersUtf8(c.Url);
  }
}

TEST_F(ClientCas, CorpsDeLaDemandeDeValidation) {
  EXPECT_EQ(TClientCas::CorpsRequeteValidation(u"ST-1<\"&", u"{0A}", u"2026-12-16T10:00:00.000+01:00"),
            "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">\r\n"
            "  <SOAP-ENV:Header/>\r\n"
            "  <SOAP-ENV:Body>\r\n"
            "    <samlp:Request xmlns:samlp=\"urn:oasis:names:tc:SAML:1.0:protocol\"\r\n"
            "                   MajorVersion=\"1\"\r\n"
            "                   MinorVersion=\"1\"\r\n"
            "                   RequestID=\"{0A}\"\r\n"
            "                   IssueInstant=\"2026-12-16T10:00:00.000+01:00\">\r\n"
            "      <samlp:AssertionArtifact>ST-1&lt;&quot;&amp;</samlp:AssertionArtifact>\r\n"
            "    </samlp:Request>\r\n"
            "  </SOAP-ENV:Body>\r\n"
            "</SOAP-ENV:Envelope>\r\n");
}

// Each answer through the format check and the success check: the page
// (its token line) or the message of the refusal.
TEST_F(ClientCas, TableDesReponsesSaml) {
  const std::string nom = Attribut("nom", "DUPONT");
  const std::string prenom = Attribut("prenom", "Léa");
  const std::string categories = Attribut("categories", "National_1");
  const std::string login = Attribut("login", "l1");
  struct Cas {
    const char* Nom;
    std::function<void(Reponse&)> Preparer;
    std::u16string Attendu;
  };
  const Cas cas[] = {
      {"SAML 1.0 accepté", [](Reponse&) {}, u"parent.frames[0].name = \"ConnexionENT&&7__secret\";"},
      {"SAML 2.0 accepté",
       [](Reponse& r) {
         r.Protocole = "urn:oasis:names:tc:SAML:2.0:protocol";
         r.Assertion = "urn:oasis:names:tc:SAML:2.0:assertion";
       },
       u"parent.frames[0].name = \"ConnexionENT&&7__secret\";"},
      {"assertion 1.0 sous une réponse 2.0",
       [](Reponse& r) { r.Protocole = "urn:oasis:names:tc:SAML:2.0:protocol"; },
       u"L'identifiant de l'utilisateur est introuvable."},
      {"autre espace de noms", [](Reponse& r) { r.Protocole = "urn:example:autre"; },
       u"La réponse n'est dans un format SAML reconnu"},
      {"sans statut", [](Reponse& r) { r.Statut.clear(); },
       u"La réponse du serveur CAS ne contient aucun code de statut."},
      {"refus avec motif",
       [](Reponse& r) {
         r.Statut = "<Status><StatusCode Value=\"samlp:RequestDenied\"/><StatusMessage>Compte suspendu</StatusMessage>"
                    "</Status>";
       },
       u"Le serveur CAS a rejeté le ticket CAS pour le motif : Compte suspendu"},
      {"refus avec un motif vide",
       [](Reponse& r) {
         r.Statut = "<Status><StatusCode Value=\"samlp:Responder\"/><StatusMessage></StatusMessage></Status>";
       },
       u"Le serveur CAS a rejeté le ticket CAS avec le code \"samlp:Responder\"."},
      {"refus sans motif",
       [](Reponse& r) { r.Statut = "<Status><StatusCode Value=\"samlp:Responder\"/></Status>"; },
       u"Le serveur CAS a rejeté le ticket CAS avec le code \"samlp:Responder\"."},
      {"succès en minuscules",
       [](Reponse& r) { r.Statut = "<Status><StatusCode Value=\"samlp:success\"/></Status>"; },
       u"parent.frames[0].name"},
      {"nom absent parmi trois attributs", [&](Reponse& r) { r.Attributs = login + categories + prenom; },
       u"Le serveur CAS doit être configuré pour renvoyer un attribut \"nom\". Or les attributs renvoyés sont "
       u"\"login\", \"categories\" et \"prenom\"."},
      {"nom absent parmi quatre attributs",
       [&](Reponse& r) { r.Attributs = login + categories + prenom + Attribut("x", "1"); },
       u"Or les attributs renvoyés sont \"login\", \"categories\", \"prenom\" et \"x\"."},
      {"nom absent parmi deux attributs", [&](Reponse& r) { r.Attributs = categories + prenom; },
       u"Or les attributs renvoyés sont \"categories\" et \"prenom\"."},
      {"nom absent, un attribut", [&](Reponse& r) { r.Attributs = categories; },
       u"Or seul l'attribut \"categories\" a été renvoyé"},
      {"aucun attribut", [](Reponse& r) { r.Attributs.clear(); },
       u"Le serveur CAS doit être configuré pour renvoyer un attribut \"categories\". Or aucun attribut n'a été "
       u"renvoyé."},
      {"catégories sans espace",
       [&](Reponse& r) { r.Attributs = nom + prenom + Attribut("categories", "National_9") + Attribut("x", "y"); },
       u"Aucun espace n'est accessible (l'attribut CAS \"categories\" a pour valeur \"National_9\")."},
      {"date de naissance illisible",
       [&](Reponse& r) { r.Attributs = nom + prenom + categories + Attribut("dateNaissance", "12.03.2008"); },
       u"Erreur du format de la date de naissance"},
  };
  for (const Cas& c : cas) {
    Reponse r;
    c.Preparer(r);
    Chaine resultat;
    try {
      const TDocumentXml reponse = TClientCas::ChargerReponseSaml(r.Texte());
      resultat = Client.VerifierSuccesEtIdentifierUtilisateur(reponse, u"/eleve.html");
    } catch (const std::exception& e) {
      resultat = MessageException(e);
    }
    EXPECT_NE(resultat.find(c.Attendu), Chaine::npos) << c.Nom << " : " << VersUtf8(resultat);
  }
  for (const char* texte : {"pas du xml", "<a><Response/></a>", "<html><body>Response</body></html>"})
    EXPECT_EQ(Message([&] { TClientCas::ChargerReponseSaml(texte); }),
              u"La réponse n'est dans un format SAML reconnu")
        << texte;
}

TEST_F(ClientCas, AttributsLus) {
  Reponse r;
  r.Attributs = Attribut("nom", "DUPONT") + Attribut("prenom", "Léa") + Attribut("codePostal", "75011") +
                "<Attribute AttributeName=\"categories\"><AttributeValue>National_1</AttributeValue>"
                "<AttributeValue>National_3</AttributeValue><AttributeValue>Autre</AttributeValue></Attribute>";
  const TDocumentXml reponse = TClientCas::ChargerReponseSaml(r.Texte());
  const TypeProfilsUtilisateurCas profils = Client.ProfilsDesCategories(reponse);
  EXPECT_TRUE(profils.Contient(pucEleves));
  EXPECT_TRUE(profils.Contient(pucProfesseurs));
  EXPECT_FALSE(profils.Contient(pucParents));
  EXPECT_EQ(Client.IdentifiantCas(reponse), u"eleve.cas");
  EXPECT_EQ(Client.AttributCodePostal(reponse), u"75011");
  EXPECT_EQ(Client.AttributDateNaissance(reponse), 0.0) << "absente";
  EXPECT_EQ(Message([&] { Client.AttributIdProduit(reponse); }).substr(0, 64),
            Chaine(u"Le serveur CAS doit être configuré pour renvoyer un attribut \"idViramel\".").substr(0, 64));

  // The dates of birth a CAS server writes, read alike.
  for (const char* date : {"12/03/2008", "2008-03-12", "20080312", "2008-03-12T00:00:00Z", "12/3/2008"}) {
    Reponse d;
    d.Attributs += Attribut("dateNaissance", date);
    EXPECT_EQ(Client.AttributDateNaissance(TClientCas::ChargerReponseSaml(d.Texte())), EncodeDate(2008, 3, 12))
        << date;
  }
  for (const char* date : {"2008-13-12", "31/02/2008", "2008031", "abc"}) {
    Reponse d;
    d.Attributs += Attribut("dateNaissance", date);
    EXPECT_EQ(Message([&] { Client.AttributDateNaissance(TClientCas::ChargerReponseSaml(d.Texte())); }),
              u"Erreur du format de la date de naissance")
        << date;
  }

  // The login attribute as identity, and an attribute name holding quotes.
  TypeParamAuthCas p = Parametres(8443, 8080);
  p.UtiliserAttributLogin = true;
  p.NomsAttributs[aucLogin] = u"le \"login\" 'cas'";
  TClientCasEssai parLogin(p, nullptr);
  Reponse l;
  l.Attributs = Attribut("le &quot;login&quot; 'cas'", "l.dupont");
  EXPECT_EQ(parLogin.IdentifiantCas(TClientCas::ChargerReponseSaml(l.Texte())), u"l.dupont");
}

// InResponseTo, Recipient, audiences and NotOnOrAfter, each checked when
// present.
TEST_F(ClientCas, ConditionsDeLaReponse) {
  const Chaine service = u"http://127.0.0.1:8080/viramel.net/cas/eleve.html";
  const TDateTime maintenant = EncodeDate(2026, 12, 16) + EncodeTime(12, 0, 0, 0);
  const Chaine utc = FormatDateTime(u"yyyy-mm-dd\"T\"hh:nn:ss\"Z\"",
                                    FuseauHoraire::LocaleVersUTC(maintenant, FuseauHoraire::FuseauSysteme()));
  const std::string instant = VersUtf8(utc);
  const std::string audience = "<AudienceRestrictionCondition><Audience>" + VersUtf8(service) +
                               "</Audience></AudienceRestrictionCondition>";
  const struct {
    const char* Nom;
    std::string AttributsResponse;
    std::string Conditions;
    const char16_t* Attendu;
  } cas[] = {
      {"rien à vérifier", "", "", u""},
      {"tout juste", " InResponseTo=\"{ID}\" Recipient=\"" + VersUtf8(service) + "\"",
       "<Conditions NotOnOrAfter=\"2030-01-01T00:00:00Z\">" + audience + "</Conditions>", u""},
      {"autre demande", " InResponseTo=\"{AUTRE}\"", "",
       u"La réponse du serveur CAS ne répond pas à la demande de validation envoyée (InResponseTo \"{AUTRE}\")."},
      {"autre destinataire", " Recipient=\"https://ailleurs/\"", "",
       u"La réponse du serveur CAS est destinée à une autre adresse (Recipient \"https://ailleurs/\")."},
      {"autre audience", "",
       "<Conditions><AudienceRestrictionCondition><Audience>https://ailleurs/</Audience>"
       "</AudienceRestrictionCondition></Conditions>",
       u"L'assertion du serveur CAS est destinée à un autre service (Audience \"https://ailleurs/\")."},
      {"expirée", "", "<Conditions NotOnOrAfter=\"2026-12-16T09:00:00Z\"></Conditions>",
       u"L'assertion du serveur CAS a expiré (NotOnOrAfter \"2026-12-16T09:00:00Z\")."},
      {"dans la minute de tolérance", "", "<Conditions NotOnOrAfter=\"" + instant + "\"></Conditions>", u""},
      {"date illisible", "", "<Conditions NotOnOrAfter=\"demain\"></Conditions>",
       u"La date de validité de l'assertion du serveur CAS est illisible (NotOnOrAfter \"demain\")."},
  };
  for (const auto& c : cas) {
    Reponse r;
    r.AttributsResponse = c.AttributsResponse;
    r.Conditions = c.Conditions;
    const TDocumentXml reponse = TClientCas::ChargerReponseSaml(r.Texte());
    const Chaine message =
        Message([&] { TClientCas::VerifierConditionsSaml(reponse, u"{ID}", service, maintenant); });
    EXPECT_EQ(message, *c.Attendu ? Chaine(c.Attendu) : Chaine(u"(pas d'erreur)")) << c.Nom;
  }
}

TEST_F(ClientCas, Pages) {
  const Chaine frameset = Client.PageFrameset(u"/mobile.eleve.html?a=\"</script>", u"Titre <1>");
  EXPECT_TRUE(frameset.starts_with(u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\""));
  for (const char16_t* morceau :
       {u"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />",
        u"<meta name=\"viewport\" content=\"initial-scale=1.0, maximum-scale=1.0, width=device-width\" />",
        u"<title>Titre &lt;1&gt;</title>",
        // The query is the browser's: it cannot leave the script's string.
        u"var lAttendue=\"http://127.0.0.1:8080/mobile.eleve.html?a=\\\"\\x3C/script\\x3E\";",
        u"<frameset id=\"Cadres\" rows=\"0,0,*\" framespacing=\"0\" frameborder=\"0\">",
        u"<frame name=\"init\" src=\"http://127.0.0.1:8080/viramel.net/cas/blank\" scrolling=\"no\" "
        u"noresize=\"noresize\" marginwidth=\"0\" marginheight=\"0\" frameborder=\"0\" />",
        u"<frame name=\"authcas\" src=\"https://127.0.0.1:8443/login?service="})
    EXPECT_NE(frameset.find(morceau), Chaine::npos) << VersUtf8(morceau);
  EXPECT_EQ(Client.PageFrameset(u"/eleve.html", u"T").find(u"viewport"), Chaine::npos);

  const Chaine reussite = Client.PageAuthentificationReussie(u"ConnexionENT&&3__abc", u"eleve", false);
  for (const char16_t* morceau : {u"<title>L'authentification par le serveur CAS a réussi</title>",
                                  u"parent.frames[0].name = \"ConnexionENT&&3__abc\";",
                                  u"parent.frames[0].location = \"http://127.0.0.1:8080/espaceent\";",
                                  u"parent.frames[1].location = \"http://127.0.0.1:8080/connexionent?espace=eleve&"
                                  u"redimcadres=true&mobile=false\";",
                                  u"//<![CDATA["})
    EXPECT_NE(reussite.find(morceau), Chaine::npos) << VersUtf8(morceau);
  EXPECT_NE(Client.PageDoubleAuthentification(u"eleve.html", u"A1B2")
                .find(u"parent.frames[1].location = \"http://127.0.0.1:8080/eleve.html?doubleauth=A1B2&redimcadres="
                      u"true\";"),
            Chaine::npos);

  const Chaine erreur = Client.PageErreur(u"a < b");
  EXPECT_NE(erreur.find(u"<h1>Échec de l'authentification par le serveur CAS https://127.0.0.1:8443 :</h1>"),
            Chaine::npos);
  EXPECT_NE(erreur.find(u"<p>a &lt; b</p>"), Chaine::npos);
  EXPECT_NE(Client.PageEcho(u"/blank").find(u"<h1>Echo</h1>\r\n<p>/blank</p>"), Chaine::npos);
  const Chaine accueil = Client.PageAccueil(u"/validationcas/");
  EXPECT_NE(accueil.find(u"<a href=\"https://127.0.0.1:8443/login?service="), Chaine::npos);
  EXPECT_NE(accueil.find(u"<a href=\"https://127.0.0.1:8443/logout\">Page de déconnexion du serveur CAS</a>"),
            Chaine::npos);

  Reponse r;
  const Chaine debogage = Client.PageDebogage(u"ST-9", TClientCas::ChargerReponseSaml(r.Texte()));
  for (const char16_t* morceau : {u"<th align=\"left\">Ticket CAS :</th><td>ST-9</td>",
                                  u"<th align=\"left\">Identifiant CAS :</th><td>eleve.cas</td>",
                                  u"<td>nom<br />prenom<br />categories</td>",
                                  u"<th align=\"left\">Espaces accessibles :</th><td>Élèves</td>",
                                  u"<h2>Réponse complète du serveur CAS :</h2>"})
    EXPECT_NE(debogage.find(morceau), Chaine::npos) << VersUtf8(morceau);
}

TEST_F(ClientCas, CreationRefusee) {
  TypeParamAuthCas p = Parametres(8443, 8080);
  p.UrlServeurCas.clear();
  EXPECT_EQ(Message([&] { TClientCasEssai(p, nullptr); }), u"L'URL du serveur CAS n'est pas renseignée.");
  p = Parametres(8443, 8080);
  p.UrlClientCas.clear();
  EXPECT_EQ(Message([&] { TClientCasEssai(p, nullptr); }),
            u"L'URL publique définie dans la configuration \"Avec CAS\" n'est pas valide.");
  // A CAS server in clear only with the setting.
  p = Parametres(8443, 8080);
  p.UrlServeurCas = u"http://cas.example";
  EXPECT_NE(Message([&] { TClientCasEssai(p, nullptr); }).find(u"doit commencer par https://"), Chaine::npos);
  GOptionsCommunProduitsServeurHttp.AutoriserServeurCasHttp = Boolean(true);
  EXPECT_EQ(Message([&] { TClientCasEssai(p, nullptr); }), u"(pas d'erreur)");
}

// ---------------------------------------------------------------------------
// The flow against the CAS server double, over HTTPS with a test authority.

uint16_t PortLibre() { return PortLibreEssai(); }

// A socket that holds a port, as another program would.
class TOccupantPort {
 public:
  // Port 0: one the kernel hands out, which no other test can hold.
  explicit TOccupantPort(uint16_t APort) {
    FSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(APort);
    adresse.sin_addr.s_addr = htonl(INADDR_ANY);
    Ecoute = bind(FSocket, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0 && listen(FSocket, 4) == 0;
    socklen_t taille = sizeof(adresse);
    if (Ecoute && getsockname(FSocket, reinterpret_cast<sockaddr*>(&adresse), &taille) == 0)
      Port = ntohs(adresse.sin_port);
  }
  ~TOccupantPort() { close(FSocket); }
  TOccupantPort(const TOccupantPort&) = delete;
  TOccupantPort& operator=(const TOccupantPort&) = delete;
  bool Ecoute = false;
  uint16_t Port = 0;

 private:
  int FSocket;
};

// The idle pass of the listener, as the program runs it.
void PassageIdle(TServeurHttp& AServeur) {
  IPtr<IErreur> erreur;
  AServeur.Invoquer(erreur);
}

// A browser's request to the callback listener on a plain socket; the test
// runs the loop and the listener's idle pass while it waits.
class TNavigateurEssai {
 public:
  TNavigateurEssai(uint16_t APort, const std::string& AChemin) {
    FSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(APort);
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Connecte = connect(FSocket, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0;
    fcntl(FSocket, F_SETFL, fcntl(FSocket, F_GETFL) | O_NONBLOCK);
    const std::string requete = "GET " + AChemin + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/html\r\n\r\n";
    send(FSocket, requete.data(), requete.size(), MSG_NOSIGNAL);
  }
  ~TNavigateurEssai() { close(FSocket); }
  TNavigateurEssai(const TNavigateurEssai&) = delete;
  TNavigateurEssai& operator=(const TNavigateurEssai&) = delete;

  // The whole answer came (the listener closes after it).
  bool Complete() {
    Lire();
    const size_t fin = Recu.find("\r\n\r\n");
    if (fin == std::string::npos) return Ferme;
    const size_t position = Recu.find("Content-Length: ");
    const size_t longueur = position < fin ? std::stoul(Recu.substr(position + 16)) : 0;
    return Recu.size() >= fin + 4 + longueur;
  }
  int Statut() const { return Recu.size() > 12 ? std::atoi(Recu.c_str() + 9) : 0; }
  std::string Corps() const {
    const size_t fin = Recu.find("\r\n\r\n");
    return fin == std::string::npos ? std::string() : Recu.substr(fin + 4);
  }

  bool Connecte = false;
  bool Ferme = false;
  std::string Recu;

 private:
  void Lire() {
    char tampon[65536];
    for (;;) {
      const ssize_t n = recv(FSocket, tampon, sizeof(tampon), 0);
      if (n > 0) {
        Recu.append(tampon, static_cast<size_t>(n));
        continue;
      }
      if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) Ferme = true;
      return;
    }
  }
  int FSocket;
};

std::string Executer(const std::string& ACommande) {
  const int code = std::system((ACommande + " >/dev/null 2>&1").c_str());
  return code == 0 ? std::string() : ACommande;
}

size_t EcrireCurl(char*, size_t ATaille, size_t ANombre, void*) { return ATaille * ANombre; }
size_t EnteteCurl(char* AOctets, size_t ATaille, size_t ANombre, void* AEntetes) {
  static_cast<std::string*>(AEntetes)->append(AOctets, ATaille * ANombre);
  return ATaille * ANombre;
}

class ClientCasDouble : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Dossier = fs::temp_directory_path() / ("ClientCasTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    const std::string d = Dossier.string() + "/";
    // The test authority and the double's certificate for 127.0.0.1.
    std::ofstream(d + "ext.cnf") << "subjectAltName=IP:127.0.0.1,DNS:localhost\n";
    // One after the other: the last signs with the first.
    for (const std::string& commande :
         {"openssl req -x509 -newkey rsa:2048 -nodes -keyout " + d + "ca.key -out " + d +
              "ca.pem -days 2 -subj /CN=Autorite-essai",
          "openssl req -x509 -newkey rsa:2048 -nodes -keyout " + d + "autre.key -out " + d +
              "autre.pem -days 2 -subj /CN=127.0.0.1",
          "openssl req -newkey rsa:2048 -nodes -keyout " + d + "cas.key -out " + d + "cas.csr -subj /CN=127.0.0.1",
          "openssl x509 -req -in " + d + "cas.csr -CA " + d + "ca.pem -CAkey " + d + "ca.key -CAcreateserial -out " +
              d + "cas.pem -days 2 -extfile " + d + "ext.cnf"})
      if (ErreurPreparation.empty()) ErreurPreparation = Executer(commande);
  }
  static void TearDownTestSuite() { fs::remove_all(Dossier); }

  void SetUp() override {
    ASSERT_EQ(ErreurPreparation, "");
    GOptionsCommunProduitsServeurHttp = cOptionsCommunProduitsServeurHttpDefaut;
    GOptionsCommunProduitsServeurHttp.AutoritesServeurCas = DepuisUtf8((Dossier / "ca.pem").string());
    Configurer("");
    const fs::path script = fs::path(DossierSourcesEssai()) / "tools" / "DoubleCAS" / "double_cas.py";
    ASSERT_TRUE(Double.Lancer({"/usr/bin/python3", script.string(), "--certificat", (Dossier / "cas.pem").string(),
                               "--cle", (Dossier / "cas.key").string(), "--config", (Dossier / "cas.json").string()}));
    std::string ligne;
    ASSERT_TRUE(Double.LireLigne(ligne, 20s));
    ASSERT_EQ(ligne.rfind("PRET ", 0), 0u) << ligne;
    PortCas = static_cast<uint16_t>(std::stoi(ligne.substr(5)));
    PortRappel = PortLibre();
    Client = std::make_unique<TClientCasEssai>(Parametres(PortCas, PortRappel), nullptr);
  }
  void TearDown() override {
    Serveur.reset();
    Client.reset();
    Double.Terminer();
    GOptionsCommunProduitsServeurHttp = cOptionsCommunProduitsServeurHttpDefaut;
  }

  // The double's behaviour for the next requests.
  void Configurer(const std::string& AFaute, double ADelai = 0,
                  const std::string& AAttributs = "\"nom\": [\"DUPONT\"], \"prenom\": [\"Léa\"], "
                                                  "\"categories\": [\"National_1\"], \"dateNaissance\": [\"20080312\"]") {
    std::ofstream(Dossier / "cas.json") << "{\"identifiant\": \"eleve.cas\", \"faute\": \"" << AFaute
                                        << "\", \"delai\": " << ADelai << ", \"message\": \"Compte suspendu\", "
                                        << "\"attributs\": {" << AAttributs << "}}";
  }
  void Ecouter(bool AEcranDeTest = false) {
    if (AEcranDeTest)
      Serveur = std::make_unique<TServeurHttpTestCas>(Client.get(), nullptr);
    else
      Serveur = std::make_unique<TServeurHttpClientCas>(Client.get(), nullptr);
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return Serveur->PortEcoute() != 0; }, 5s));
  }
  // The login at the double, as the hidden frame does it: the callback path
  // with its ticket, from the redirection.
  std::string Connexion(const std::string& AChemin = "/eleve.html") {
    const std::string service = VersUtf8(Client->ParamAuthCas().UrlClientCas) + AChemin;
    const std::string url = VersUtf8(Type_ParamAuthCas::URLAuthentificationCAS(Client->ParamAuthCas(), DepuisUtf8(AChemin)));
    CURL* curl = curl_easy_init();
    std::string entetes;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, (Dossier / "ca.pem").c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &EcrireCurl);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &EnteteCurl);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &entetes);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) return "(échec de la connexion au double)";
    const size_t location = entetes.find("Location: ");
    if (location == std::string::npos) return "(pas de redirection)";
    std::string cible = entetes.substr(location + 10, entetes.find("\r\n", location) - location - 10);
    if (cible.rfind(service, 0) != 0) return "(redirection vers " + cible + ")";
    return VersUtf8(kBase) + cible.substr(service.size() - AChemin.size());
  }
  // Runs the loop and the idle pass until the browser has its answer.
  bool Attendre(TNavigateurEssai& ANavigateur, std::chrono::milliseconds ADelai = 15s) {
    const auto echeance = std::chrono::steady_clock::now() + ADelai;
    while (std::chrono::steady_clock::now() < echeance) {
      if (ANavigateur.Complete()) return true;
      PassageIdle(*Serveur);
      TraiterMessagesJusqua([] { return false; }, 5ms);
    }
    return ANavigateur.Complete();
  }
  TNavigateurEssai& Demander(const std::string& AChemin) {
    Navigateurs.push_back(std::make_unique<TNavigateurEssai>(PortRappel, AChemin));
    return *Navigateurs.back();
  }

  static inline fs::path Dossier;
  static inline std::string ErreurPreparation;
  TProcessusEnfant Double;
  uint16_t PortCas = 0;
  uint16_t PortRappel = 0;
  std::unique_ptr<TClientCasEssai> Client;
  std::unique_ptr<TServeurHttp> Serveur;
  std::vector<std::unique_ptr<TNavigateurEssai>> Navigateurs;
};

TEST_F(ClientCasDouble, ConnexionReussieEtTicketAUsageUnique) {
  Ecouter();
  const std::string chemin = Connexion("/eleve.html");
  ASSERT_EQ(chemin.rfind("/viramel.net/cas/eleve.html?ticket=ST-", 0), 0u) << chemin;
  TNavigateurEssai& n = Demander(chemin);
  ASSERT_TRUE(Attendre(n));
  EXPECT_EQ(n.Statut(), 200) << n.Recu;
  EXPECT_NE(n.Corps().find("parent.frames[0].name = \"ConnexionENT&&7__secret\";"), std::string::npos) << n.Recu;
  EXPECT_NE(n.Corps().find("connexionent?espace=eleve&redimcadres=true&mobile=false"), std::string::npos);
  EXPECT_NE(n.Recu.find("Connection: Close\r\n"), std::string::npos);
  EXPECT_NE(n.Recu.find("Proxy-Connection: Close\r\n"), std::string::npos);
  EXPECT_NE(n.Recu.find("Content-Type: text/html; charset=utf-8\r\n"), std::string::npos);
  ASSERT_EQ(Client->Identites.size(), 1u);
  EXPECT_EQ(Client->Identites[0].Identifiant, u"eleve.cas");
  EXPECT_EQ(Client->Identites[0].Prenom, u"Léa");
  EXPECT_EQ(Client->Identites[0].DateNaissance, EncodeDate(2008, 3, 12));

  // The same ticket again: refused here, before the CAS server is asked.
  TNavigateurEssai& encore = Demander(chemin);
  ASSERT_TRUE(Attendre(encore));
  EXPECT_EQ(encore.Statut(), 403);
  EXPECT_NE(encore.Corps().find("Ce ticket CAS a déjà été présenté"), std::string::npos) << encore.Corps();
  EXPECT_EQ(Client->Identites.size(), 1u);
}

// The refusals, each a 403 page with its exact text.
TEST_F(ClientCasDouble, PagesDeRefus) {
  Ecouter();
  const struct {
    const char* Faute;
    std::string Attributs;
    std::string Attendu;
  } cas[] = {
      {"refus", "", "<p>Le serveur CAS a rejeté le ticket CAS pour le motif : Compte suspendu</p>"},
      {"", "\"login\": [\"l\"], \"categories\": [\"National_1\"], \"prenom\": [\"L\"]",
       "<p>Le serveur CAS doit être configuré pour renvoyer un attribut \"nom\". Or les attributs renvoyés sont "
       "\"login\", \"categories\" et \"prenom\".</p>"},
      {"espace", "", "<p>La réponse n'est dans un format SAML reconnu</p>"},
      {"pasxml", "", "<p>La réponse n'est dans un format SAML reconnu</p>"},
      {"sansstatut", "", "<p>La réponse du serveur CAS ne contient aucun code de statut.</p>"},
      {"500", "", "<p>Erreur du serveur CAS : Internal Server Error (500)</p>"},
      {"inresponseto", "", "(InResponseTo \"_autre_demande\")"},
      {"recipient", "", "(Recipient \"https://ailleurs.example/cas\")"},
      {"audience", "", "(Audience \"https://ailleurs.example/cas\")"},
      {"expiree", "", "L'assertion du serveur CAS a expiré"},
  };
  for (const auto& c : cas) {
    if (c.Attributs.empty())
      Configurer(c.Faute);
    else
      Configurer(c.Faute, 0, c.Attributs);
    const std::string chemin = Connexion();
    TNavigateurEssai& n = Demander(chemin);
    ASSERT_TRUE(Attendre(n)) << c.Faute;
    EXPECT_EQ(n.Statut(), 403) << c.Faute;
    std::string corps = n.Corps();
    // Quotes are plain text in a paragraph; the page escapes only markup.
    EXPECT_NE(corps.find(c.Attendu), std::string::npos) << c.Faute << "\n" << corps;
  }
  // No ticket in the URL.
  TNavigateurEssai& n = Demander("/viramel.net/cas/eleve.html?x=1");
  ASSERT_TRUE(Attendre(n));
  EXPECT_EQ(n.Statut(), 403);
  EXPECT_NE(n.Corps().find("<p>Ticket CAS non trouvé dans l'URL /eleve.html?x=1</p>"), std::string::npos) << n.Corps();
  EXPECT_NE(n.Corps().find("<title>Échec de l'authentification par le serveur CAS https://127.0.0.1:"), std::string::npos);
}

TEST_F(ClientCasDouble, PageEchoEtValidationsQuiSeChevauchent) {
  Ecouter();
  TNavigateurEssai& echo = Demander("/viramel.net/cas/blank");
  ASSERT_TRUE(Attendre(echo));
  EXPECT_EQ(echo.Statut(), 200);
  EXPECT_NE(echo.Corps().find("<h1>Echo</h1>\r\n<p>/blank</p>"), std::string::npos) << echo.Corps();

  // While the CAS server takes 3 s, other requests, validations included,
  // are answered as they come.
  Configurer("", 3);
  const std::string premier = Connexion();
  const std::string second = Connexion("/parent.html");
  const auto debut = std::chrono::steady_clock::now();
  TNavigateurEssai& lent1 = Demander(premier);
  TNavigateurEssai& lent2 = Demander(second);
  // Both validations under way before anything else is asked.
  for (int i = 0; i < 20; ++i) {
    PassageIdle(*Serveur);
    TraiterMessagesJusqua([] { return false; }, 5ms);
  }
  TNavigateurEssai& vite = Demander("/viramel.net/cas/blank");
  ASSERT_TRUE(Attendre(vite, 2s));
  EXPECT_LT(std::chrono::steady_clock::now() - debut, 2s);
  EXPECT_FALSE(lent1.Complete());
  EXPECT_FALSE(lent2.Complete());
  ASSERT_TRUE(Attendre(lent1));
  ASSERT_TRUE(Attendre(lent2));
  EXPECT_EQ(lent1.Statut(), 200) << lent1.Recu;
  EXPECT_EQ(lent2.Statut(), 200) << lent2.Recu;
  // They travelled together: not one after the other.
  EXPECT_LT(std::chrono::steady_clock::now() - debut, 6s);
}

// The CAS server must prove who it is: without its authority among those
// trusted, no validation goes through.
TEST_F(ClientCasDouble, CertificatDuServeurVerifie) {
  Ecouter();
  const struct {
    const char* Nom;
    std::string Autorites;
    std::string Attendu;
  } cas[] = {
      {"autorités du système", "", ""},
      {"fichier absent", (Dossier / "absent.pem").string(),
       "Le fichier des autorités de certification du serveur CAS"},
      {"une autre autorité", (Dossier / "autre.pem").string(), ""},
  };
  for (const auto& c : cas) {
    GOptionsCommunProduitsServeurHttp.AutoritesServeurCas = DepuisUtf8(c.Autorites);
    TNavigateurEssai& n = Demander(Connexion());
    ASSERT_TRUE(Attendre(n)) << c.Nom;
    EXPECT_EQ(n.Statut(), 403) << c.Nom << "\n" << n.Corps();
    EXPECT_NE(n.Corps().find(c.Attendu), std::string::npos) << c.Nom << "\n" << n.Corps();
  }
  EXPECT_TRUE(Client->Identites.empty());
}

// The listener of the CAS settings' test: its home page, the debug page of
// a validated ticket, and any other URL refused, all with status 200.
TEST_F(ClientCasDouble, EcouteDuTestDesParametres) {
  Ecouter(true);
  TNavigateurEssai& accueil = Demander("/viramel.net/cas/accueil/");
  ASSERT_TRUE(Attendre(accueil));
  EXPECT_EQ(accueil.Statut(), 200);
  EXPECT_NE(accueil.Corps().find("<h1>Test d'authentification par le serveur CAS https://127.0.0.1:"),
            std::string::npos)
      << accueil.Corps();
  EXPECT_NE(accueil.Corps().find("/login?service="), std::string::npos);

  const std::string chemin = Connexion("/validationcas/");
  ASSERT_EQ(chemin.rfind("/viramel.net/cas/validationcas/?ticket=ST-", 0), 0u) << chemin;
  TNavigateurEssai& debogage = Demander(chemin);
  ASSERT_TRUE(Attendre(debogage));
  EXPECT_EQ(debogage.Statut(), 200);
  for (const char* morceau : {"<h1>Authentification par le serveur CAS</h1>",
                              "<th align=\"left\">Identifiant CAS :</th><td>eleve.cas</td>",
                              "<td>nom<br />prenom<br />categories<br />dateNaissance</td>",
                              "<th align=\"left\">Espaces accessibles :</th><td>Élèves</td>",
                              "<h2>Réponse complète du serveur CAS :</h2>"})
    EXPECT_NE(debogage.Corps().find(morceau), std::string::npos) << morceau << "\n" << debogage.Corps();

  Configurer("refus");
  TNavigateurEssai& refus = Demander(Connexion("/validationcas/"));
  ASSERT_TRUE(Attendre(refus));
  EXPECT_EQ(refus.Statut(), 200);
  // A refusal is shown as it came: the whole answer, and what it lacks.
  EXPECT_NE(refus.Corps().find("&lt;StatusMessage&gt;Compte suspendu&lt;/StatusMessage&gt;"), std::string::npos)
      << refus.Corps();
  EXPECT_NE(refus.Corps().find("<td>L'identifiant de l'utilisateur est introuvable.</td>"), std::string::npos);

  TNavigateurEssai& inconnue = Demander("/viramel.net/cas/autre?x=1");
  ASSERT_TRUE(Attendre(inconnue));
  EXPECT_EQ(inconnue.Statut(), 200);
  EXPECT_NE(inconnue.Corps().find("<p>Url inconnue \"/viramel.net/cas/autre?x=1\"</p>"), std::string::npos)
      << inconnue.Corps();
}

// A space page of the test: what the space handlers do before serving one.
class TPageEspaceEssai : public TTraitementRequeteRurovEra {
 public:
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override {
    if (RedirigerVersCas(AConnexion, AFlag, AReponse)) AReponse.Corps = u"la page de l'espace";
  }
};

TEST_F(ClientCasDouble, PortDuRappelOccupe) {
  // The callback port is taken before the listener starts: a port held from
  // the start, since the fixture's free port may be taken meanwhile by
  // another test running beside this one.
  TOccupantPort occupant(0);
  ASSERT_TRUE(occupant.Ecoute);
  PortRappel = occupant.Port;
  Client = std::make_unique<TClientCasEssai>(Parametres(PortCas, PortRappel), nullptr);
  Serveur = std::make_unique<TServeurHttpClientCas>(Client.get(), nullptr);
  ASSERT_TRUE(TraiterMessagesJusqua(
      [&] {
        PassageIdle(*Serveur);
        return !Client->ErreurServeur().empty();
      },
      5s));

  ServeurTraitementsEssai espaces;
  espaces.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/eleve.html", new TPageEspaceEssai);
  TClientCasEssai* client = Client.get();
  ServicesEchangeWeb().RedirigerVersServeurCas = [client](TMkConnexionHttp& AConnexion, TReponseHttp& AReponse,
                                                          const Chaine& ATitre) {
    return client->RedirigerVersServeurCasSiNecessaire(AConnexion, AReponse, ATitre);
  };
  const ReponseBruteEssai arret = espaces.Echanger("GET /eleve.html HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(arret.Statut, 200);
  EXPECT_NE(arret.Corps.find("<h1>Le serveur HTTP pour l'authentification avec CAS s'est arrêté.</h1>"),
            std::string::npos)
      << arret.Corps;
  // The frameset otherwise; direct login and the second step of the double
  // authentication pass.
  Client->SetErreurServeur(Chaine());
  EXPECT_NE(espaces.Echanger("GET /eleve.html HTTP/1.1\r\nHost: x\r\n\r\n").Corps.find("<frameset id=\"Cadres\""),
            std::string::npos);
  EXPECT_EQ(espaces.Echanger("GET /eleve.html?doubleauth=AB HTTP/1.1\r\nHost: x\r\n\r\n").Corps,
            "la page de l'espace");
  EXPECT_NE(espaces.Echanger("GET /eleve.html?login=true HTTP/1.1\r\nHost: x\r\n\r\n").Corps.find("<frameset"),
            std::string::npos)
      << "login direct off";
  ServicesEchangeWeb() = TServicesEchangeWeb();
}

// The publication makes the product's client and its listener when CAS is
// on, the space pages reach it through the exchange's hook, and the stop
// undoes both.
TEST_F(ClientCasDouble, DemarrageEtArretAvecLaPublication) {
  IPtr<TParametresENT> ent(new TParametresENT(IPtr<IPersistanceParametresApplicatif>()));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                     IPtr<IInterface>(static_cast<IGestionParametresENT*>(ent.get())));
  ent->SetParamAuthCas(Parametres(PortCas, PortRappel));
  TClientCasEssai* cree = nullptr;
  TClientCas::DefinirFabrique([&](const TypeParamAuthCas& AParametres, TCustomJournal* AJournal, TBaseXi*) {
    auto client = std::make_unique<TClientCasEssai>(AParametres, AJournal);
    cree = client.get();
    return std::unique_ptr<TClientCas>(std::move(client));
  });
  TypeContextePublicationServeurHttp contexte;
  contexte.ConnecteAuServeur = [] { return true; };
  IPtr<TAdminGestionPublicationServeurHttp> publication(new TAdminGestionPublicationServeurHttp(contexte));
  publication->SetPort(u"0");
  publication->Publier();
  ASSERT_NE(cree, nullptr);
  EXPECT_TRUE(static_cast<bool>(ServicesEchangeWeb().RedirigerVersServeurCas));
  // Its listener answers on the CAS port.
  ASSERT_TRUE(TraiterMessagesJusqua(
      [&] {
        TOccupantPort essai(PortRappel);
        return !essai.Ecoute;
      },
      5s));
  publication->Arreter();
  EXPECT_FALSE(static_cast<bool>(ServicesEchangeWeb().RedirigerVersServeurCas));
  TOccupantPort libre(PortRappel);
  EXPECT_TRUE(libre.Ecoute) << "the listener went with the stop";

  // A client that cannot be made: the start fails and says why.
  TypeParamAuthCas sansServeur = Parametres(PortCas, PortRappel);
  sansServeur.UrlServeurCas.clear();
  ent->SetParamAuthCas(sansServeur);
  try {
    publication->Publier();
    ADD_FAILURE() << "publication started";
  } catch (const ExceptionPublicationServeurHttp& e) {
    EXPECT_EQ(e.Message(), u"Impossible de démarrer le ServiceCAS : L'URL du serveur CAS n'est pas renseignée.");
  }
  EXPECT_FALSE(static_cast<bool>(ServicesEchangeWeb().RedirigerVersServeurCas));
  TClientCas::DefinirFabrique(nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  ServicesEchangeWeb() = TServicesEchangeWeb();
}

// The publication hands every change of the published base to the client it
// made, so that a sign-on never searches a base that was freed.
TEST_F(ClientCasDouble, LaBasePublieeSuitLaPublication) {
  IPtr<TParametresENT> ent(new TParametresENT(IPtr<IPersistanceParametresApplicatif>()));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                     IPtr<IInterface>(static_cast<IGestionParametresENT*>(ent.get())));
  ent->SetParamAuthCas(Parametres(PortCas, PortRappel));
  class TClientCasBaseEssai : public TClientCasEssai {
   public:
    TClientCasBaseEssai(const TypeParamAuthCas& AParametres, TCustomJournal* AJournal, TBaseXi* ABase)
        : TClientCasEssai(AParametres, AJournal), Base(ABase) {}
    void SetBaseXi(TBaseXi* ABaseXi) override { Base = ABaseXi; }
    TBaseXi* Base;
  };
  TClientCas::DefinirFabrique([](const TypeParamAuthCas& AParametres, TCustomJournal* AJournal, TBaseXi* ABase) {
    return std::unique_ptr<TClientCas>(new TClientCasBaseEssai(AParametres, AJournal, ABase));
  });
  // Two stand-ins for the bases; the client only keeps their addresses.
  alignas(TBaseXi*) char premiere[8], seconde[8];
  TBaseXi* const base1 = reinterpret_cast<TBaseXi*>(premiere);
  TBaseXi* const base2 = reinterpret_cast<TBaseXi*>(seconde);
  TypeContextePublicationServeurHttp contexte;
  contexte.ConnecteAuServeur = [] { return true; };
  IPtr<TAdminGestionPublicationServeurHttp> publication(new TAdminGestionPublicationServeurHttp(contexte));
  publication->SetPort(u"0");
  publication->SetBaseXi(base1);
  publication->Publier();
  auto* client = dynamic_cast<TClientCasBaseEssai*>(publication->GetClientCas());
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->Base, base1) << "made on the published base";
  // The base unloaded, then another loaded while publication runs (a reload
  // after the exclusive mode): the client follows each step.
  publication->SetBaseXi(nullptr);
  EXPECT_EQ(client->Base, nullptr);
  publication->SetBaseXi(base2);
  EXPECT_EQ(client->Base, base2);
  publication->Arreter();
  // Without a client, nothing to hand.
  publication->SetBaseXi(base1);
  EXPECT_EQ(publication->GetClientCas(), nullptr);
  TClientCas::DefinirFabrique(nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  ServicesEchangeWeb() = TServicesEchangeWeb();
}

}  // namespace ClientCasTest
