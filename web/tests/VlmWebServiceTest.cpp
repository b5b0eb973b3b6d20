#include "web/VlmWebService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/InformationApplication.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "http/InvocateurSoap.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/Base64.h"
#include "platform/BoucleMessages.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/FluxRessource.h"
#include "platform/ProcessusEnfant.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/tests/ProgrammeEssai.h"
#include "web/ParametresENT.h"
#include "web/ServicesEchangeWeb.h"
#include "web/SvcWConnexion.h"
#include "web/WebServiceAuthentification.h"
#include "web/tests/NavigateurSessionsEssai.h"

namespace VlmWebServiceTest {

namespace {

constexpr double cSeconde = 1.0 / 86400.0;
const std::string kRealm = "Web Services Viramel";
const std::string kPage404 =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
    "<title>404 Not Found</title>\r\n</head>\r\n<body>\r\n<h1>404 Not Found</h1>\r\n"
    "<p>The requested URL  was not found on this server.</p>\r\n</body>\r\n</html>\r\n";
const std::string kPage400 =
    "<HTML><HEAD><TITLE>400 Bad Request</TITLE></HEAD><BODY><H1>400 Bad Request</H1><P>Format : Digest "
    "username=<Ident>,realm=\"Web Services Viramel\",qop=\"auth\",algorithm=\"MD5\",uri=\"/IJvSvcWPage\","
    "nonce=<Challenge>,nc=00000001,cnonce=<ChallengeClient>,opaque=<Opaque>,response=<ChallengeRésolu>"
    "</P></BODY></HTML>\r\n";
const std::string kPage401 =
    "<HTML><HEAD><TITLE>401 Unauthorized</TITLE></HEAD><BODY><H1>401 Unauthorized</H1><P>The requested URL  is "
    "unauthorized on this server.</P></BODY></HTML>\r\n";

// The SOAP layer's double: echoes the action and the body, or fails when
// the action asks for it.
class InvocateurEssai : public IInvocateurSoap {
 public:
  void DispatchSOAP(const Chaine& AChemin, const Chaine& AAction, TStream& ARequete, TStream& AReponse,
                    bool ASoap12) override {
    std::string corps(static_cast<size_t>(ARequete.GetSize()), '\0');
    ARequete.SetPosition(0);
    if (!corps.empty()) ARequete.ReadBuffer(corps.data(), static_cast<int32_t>(corps.size()));
    Appels.push_back(VersUtf8(AChemin) + "|" + VersUtf8(AAction) + "|" + corps + (ASoap12 ? "|1.2" : ""));
    if (AAction.find(u"Erreur") != Chaine::npos) throw Exception(u"Échec <du> calcul & fin");
    const std::string reponse = "<reponse>" + corps + "</reponse>";
    AReponse.WriteBuffer(reponse.data(), static_cast<int32_t>(reponse.size()));
  }
  std::vector<std::string> Appels;
};

class ConnexionTracee : public TSvcWConnexion {
 public:
  using TSvcWConnexion::TSvcWConnexion;
  Chaine GetRelease() override { return u"21.0.0.15"; }
  bool TracesActives() override { return true; }
};

std::string LireFichier(const Chaine& AChemin) {
  std::ifstream f(VersUtf8(AChemin), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A POST of the service from ASource, its answer.
std::string PosterDepuis(uint16_t APort, const char* ASource, const std::string& AEntetes,
                         const std::string& ACorps = "<appel/>") {
  TClientHttpEssai client(APort, ASource);
  client.Envoyer("POST /IJvSvcWPage HTTP/1.1\r\nHost: h:81\r\nContent-Length: " + std::to_string(ACorps.size()) +
                 "\r\n" + AEntetes + "\r\n" + ACorps);
  return client.Reponse();
}

// The service on a free port of 127.0.0.1 with a double of the SOAP layer,
// Digest credentials "partenaire"/"secret", its journals on and its own
// clock for the challenges.
struct Essai {
  // AInvocateur: the SOAP layer to use (a double that records the calls
  // when none).
  explicit Essai(const Chaine& AAdresses = u"127.0.0.1",
                 TypeAuthentification AType = TypeAuthentification::AuthDigest,
                 std::unique_ptr<IInvocateurSoap> AInvocateur = nullptr)
      : Evenements(u"EvenementWeb", Programme.CheminU("journaux/EvenementWeb"), true, false, false, 0, false),
        Traces(u"TracesWeb", Programme.CheminU("journaux/TracesWeb"), true, false, false, 0, false) {
    Programme.Ecrire("ressources/RCDATA/SVCWDOCUMENTWSDL",
                     LireFichier(DepuisUtf8(DossierSourcesEssai() + "/wwwroot/ServiceWeb/SVCWDOCUMENTWSDL")));
    FixerHorloge(EncodeDate(2012, 6, 27) + EncodeTime(14, 5, 9, 0));
    Evenements.SetActif(true);
    Traces.SetActif(true);
    auto serveur = std::make_unique<TMkHttpServer>();
    serveur->Addr = u"127.0.0.1";
    if (!AInvocateur) {
      Invocateur = new InvocateurEssai;
      AInvocateur.reset(Invocateur);
    }
    Service = std::make_unique<TVlmWebService>(
        std::move(serveur), Authentification(AType), u"", u"SvcWDocumentWSDL",
        [](TMkHttpServer* AServeur, std::unique_ptr<TSocketClientTcp> ASocket) {
          return std::make_shared<ConnexionTracee>(AServeur, std::move(ASocket));
        },
        AAdresses, u"0", std::move(AInvocateur));
    Service->SetActif(true);
    Service->DemarrerServeur();
  }
  ~Essai() {
    Service.reset();
    LibererHorloge();
  }

  std::unique_ptr<TWebServiceAuthentification> Authentification(TypeAuthentification AType) {
    TypeMotDePasseCrypte motDePasse;
    motDePasse.SetMotDePasseBrut(u"secret");
    return std::make_unique<TWebServiceAuthentification>(u"partenaire", AType, u"Web Services Viramel", motDePasse,
                                                         [this]() { return Horloge; });
  }
  uint16_t Port() const { return Service->ServeurHttp().PortEcoute(); }
  ReponseBruteEssai Echanger(const std::string& ARequete) { return EchangerAvecServeurEssai(Port(), ARequete); }
  // A POST of the service with these header lines (each ended by CR LF).
  ReponseBruteEssai Poster(const std::string& AEntetes, const std::string& ACorps = "<appel/>") {
    return Echanger("POST /IJvSvcWPage HTTP/1.1\r\nHost: h:81\r\nContent-Length: " + std::to_string(ACorps.size()) +
                    "\r\n" + AEntetes + "\r\n" + ACorps);
  }
  // The nonce and opaque of a new challenge, asked from ASource (127.0.0.1
  // when none).
  void Challenge(std::string& ANonce, std::string& AOpaque, const char* ASource = nullptr) {
    const std::string brut = ASource ? PosterDepuis(Port(), ASource, "SOAPAction: \"a\"\r\n")
                                     : Poster("SOAPAction: \"a\"\r\n").Brut;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(brut, m, std::regex("nonce=\"([0-9a-f]{32})\", opaque=\"([0-9a-f]{32})\""))) << brut;
    ANonce = m[1].str();
    AOpaque = m[2].str();
  }
  static std::string Autorisation(const std::string& ANonce, const std::string& AOpaque, const std::string& ANc,
                                  const std::string& AMotDePasse = "secret",
                                  const std::string& AIdentifiant = "partenaire",
                                  const std::string& AAlgorithme = "MD5") {
    TypeChampsDigest c;
    c.Nonce = DepuisUtf8(ANonce);
    c.Nc = DepuisUtf8(ANc);
    c.CNonce = u"c0ffee";
    c.Qop = u"auth";
    const std::string reponse = VersUtf8(TAuthentificationDigest::ReponseAttendue(
        DepuisUtf8(AIdentifiant), DepuisUtf8(kRealm), DepuisUtf8(AMotDePasse), u"POST", u"/IJvSvcWPage", c));
    return "Authorization: Digest username=\"" + AIdentifiant + "\", realm=\"" + kRealm +
           "\", qop=auth, algorithm=\"" + AAlgorithme + "\", uri=\"/IJvSvcWPage\", nonce=\"" + ANonce + "\", nc=" +
           ANc + ", cnonce=\"c0ffee\", response=\"" + reponse + "\", opaque=\"" + AOpaque + "\"\r\n";
  }
  std::string Journal() { return LireFichier(Evenements.GetNomFichierCourant()); }
  std::string JournalTraces() { return LireFichier(Traces.GetNomFichierCourant()); }

  ProgrammeEssai Programme;
  TJournalHttpPeriodiqueSimple Evenements;
  TJournalHttpPeriodiqueSimple Traces;
  TDateTime Horloge = 46000.5;
  InvocateurEssai* Invocateur = nullptr;
  std::unique_ptr<TVlmWebService> Service;
};

// The program's blacklist while it lives, with its default settings (four
// tries, 30 minutes of quarantine).
struct BlackListDuProgramme {
  BlackListDuProgramme() {
    Liste.SetNombreDeTentativesAvantBlacklistage(4);
    ServicesEchangeWeb().BlackList = &Liste;
  }
  ~BlackListDuProgramme() { ServicesEchangeWeb().BlackList = nullptr; }
  TBlackListNavigateurEssai Liste;
};

std::string Ligne(const std::string& AMethode, const std::string& AStatut, const std::string& AMessage) {
  return "AjouterEvenement (\"14:05:09\", \"127.0.0.1\", \"" + AMethode + "\", \"\\\\IJvSvcWPage\", \"" + AStatut +
         "\", \"\", \"\", \"\", \"" + AMessage + "\");";
}

}  // namespace

// "/wsdl" in any case: the description with the host the client used.
TEST(VlmWebService, DescriptionDuService) {
  Essai e;
  for (const char* chemin : {"/wsdl", "/WSDL"}) {
    const ReponseBruteEssai r = e.Echanger(std::string("GET ") + chemin + " HTTP/1.1\r\nHost: h:81\r\n\r\n");
    EXPECT_EQ(r.Brut.substr(0, r.Brut.find("\r\n\r\n") + 4),
              "HTTP/1.1 200 OK\r\nContent-Type: text/xml \r\nConnection: Close\r\nContent-Length: " +
                  std::to_string(r.Corps.size()) + "\r\n\r\n")
        << chemin;
    EXPECT_NE(r.Corps.find("location=\"http://h:81/IJvSvcWPage\""), std::string::npos);
    EXPECT_NE(r.Corps.find("Copyright (c) 2005"), std::string::npos);
    EXPECT_EQ(r.Corps.find("{"), std::string::npos);
    EXPECT_NE(r.Corps.find("soapAction=\"urn:JvSvcWDonnees-PortPage#GetPremierePageEleve\""), std::string::npos);
  }
  // Without a usable Host, the address the client reached.
  const ReponseBruteEssai local = e.Echanger("GET /wsdl HTTP/1.0\r\nHost: x\"/><y\r\n\r\n");
  EXPECT_NE(local.Corps.find("http://127.0.0.1:" + std::to_string(e.Port()) + "/IJvSvcWPage"), std::string::npos);
  const ReponseBruteEssai autre = e.Echanger("GET /autre HTTP/1.0\r\n\r\n");
  EXPECT_EQ(autre.Corps, kPage404);
  const std::string journal = e.Journal();
  EXPECT_NE(journal.find("AjouterEvenement (\"14:05:09\", \"127.0.0.1\", \"GET\", \"\\\\WSDL\", \"200\", \"\", \"\", "
                         "\"\", \"\");"),
            std::string::npos)
      << journal;
  EXPECT_NE(journal.find("\"GET\", \"\\\\autre\", \"404\", \"\", \"\", \"\", \"Requête inconnue\");"), std::string::npos);
}

TEST(VlmWebService, AdressesAutorisees) {
  {
    Essai e;
    TClientHttpEssai client(e.Port(), "127.0.0.2");
    ASSERT_TRUE(client.Connecte);
    client.Envoyer("GET /wsdl HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
    const std::string corps = "<HTML><HEAD><TITLE>403 Forbidden</TITLE></HEAD><BODY><H1>403 Forbidden</H1><P>Adresse IP "
                              ": 127.0.0.2 non autorisée.</P></BODY></HTML>\r\n";
    EXPECT_EQ(client.Reponse(), "HTTP/1.0 403 Forbidden\r\nContent-Type: text/plain; encoding=UTF-8\r\nContent-Length: " +
                                    std::to_string(corps.size()) + "\r\nConnection: Close\r\n\r\n" + corps);
    EXPECT_TRUE(client.AttendreFermeture());
    EXPECT_NE(e.Journal().find("\"127.0.0.2\", \"GET\", \"\\\\wsdl\", \"403\", \"\", \"\", \"\", \"Adresse IP : "
                               "127.0.0.2 non autorisée.\");"),
              std::string::npos);
  }
  {
    // Several addresses: each compared whole.
    Essai e(u"127.0.0.11;127.0.0.1");
    EXPECT_EQ(e.Echanger("GET /wsdl HTTP/1.0\r\n\r\n").Statut, 200);
  }
  {
    Essai e(u"");
    EXPECT_EQ(e.Echanger("GET /wsdl HTTP/1.0\r\n\r\n").Statut, 403);
    EXPECT_EQ(e.Poster("SOAPAction: a\r\n").Statut, 403);
  }
}

TEST(VlmWebService, Inactif) {
  Essai e;
  e.Service->SetActif(false);
  EXPECT_EQ(e.Echanger("GET /wsdl HTTP/1.0\r\n\r\n").Corps, kPage404);
  EXPECT_EQ(e.Poster("SOAPAction: a\r\n").Corps, kPage404);
  EXPECT_NE(e.Journal().find(Ligne("POST", "404", "Non publié")), std::string::npos) << e.Journal();
  e.Service->SetActif(true);
  e.Service->SetAuthentification(nullptr);
  EXPECT_EQ(e.Poster("SOAPAction: a\r\n").Corps, kPage404);
  EXPECT_NE(e.Journal().find(Ligne("POST", "404", "Identifiant ou mot de passe non renseigné")), std::string::npos);
}

// The length is checked first: a body-less first post is told what is
// missing, before any challenge.
TEST(VlmWebService, SansLongueur) {
  Essai e;
  for (const char* entetes : {"", "Content-Length: 0\r\n"}) {
    TClientHttpEssai client(e.Port());
    client.Envoyer(std::string("POST /IJvSvcWPage HTTP/1.1\r\nSOAPAction: a\r\n") + entetes + "\r\n");
    EXPECT_EQ(client.Reponse(), "HTTP/1.0 400 Bad Request\r\nContent-Type: text/plain; encoding=UTF-8\r\n"
                                "Content-Length: " + std::to_string(kPage400.size()) + "\r\nConnection: Close\r\n\r\n" +
                                    kPage400);
    EXPECT_TRUE(client.AttendreFermeture());
  }
  EXPECT_NE(e.Journal().find(Ligne("POST", "400", " Il manque la zone Content-Length")), std::string::npos);
}

// A conditional request is answered only where the request itself would
// be: from an address that is not listed, 403 rather than 304. A head that
// another reader would frame differently is refused and journaled.
TEST(VlmWebService, ConditionnelEtCadrage) {
  Essai e;
  const std::string conditionnelle =
      "GET /script.js HTTP/1.1\r\nIf-Modified-Since: Fri, 01 Jan 2021 00:00:00 GMT\r\nConnection: close\r\n\r\n";
  TClientHttpEssai refuse(e.Port(), "127.0.0.2");
  refuse.Envoyer(conditionnelle);
  EXPECT_EQ(refuse.Reponse().substr(0, 24), "HTTP/1.0 403 Forbidden\r\n");
  EXPECT_EQ(e.Echanger(conditionnelle).Statut, 404);
  const ReponseBruteEssai r =
      e.Echanger("POST /IJvSvcWPage HTTP/1.1\r\nContent-Length : 8\r\nSOAPAction: a\r\n\r\n<appel/>");
  EXPECT_EQ(r.LigneStatut, "HTTP/1.1 400 Bad Request");
  EXPECT_NE(e.Journal().find("\"127.0.0.1\", \"POST\", \"\\\\IJvSvcWPage\", \"400\""), std::string::npos) << e.Journal();
  EXPECT_TRUE(e.Invocateur->Appels.empty());
}

TEST(VlmWebService, ChallengeDigest) {
  Essai e;
  const ReponseBruteEssai r = e.Poster("SOAPAction: a\r\n");
  EXPECT_TRUE(std::regex_match(
      r.Brut.substr(0, r.Brut.find("\r\n\r\n") + 4), std::regex("HTTP/1\\.1 401 Unauthorized\r\nContent-Type: text/html\r\nContent-Length: " +
                         std::to_string(kPage401.size()) +
                         "\r\nConnection: Close\r\nWWW-Authenticate: Digest realm=\"Web Services Viramel\", "
                         "qop=\"auth\", nonce=\"[0-9a-f]{32}\", opaque=\"[0-9a-f]{32}\", algorithm=\"MD5\"\r\n\r\n")))
      << r.Brut;
  EXPECT_EQ(r.Corps, kPage401);
  EXPECT_NE(e.Journal().find(Ligne("POST", "401", "Demande Digest : Première identification")), std::string::npos);
  EXPECT_TRUE(e.Invocateur->Appels.empty());
}

TEST(VlmWebService, AppelAuthentifie) {
  Essai e;
  std::string nonce, opaque;
  e.Challenge(nonce, opaque);
  const ReponseBruteEssai r = e.Poster(Essai::Autorisation(nonce, opaque, "00000001") +
                                           "SOAPAction:  \"urn:JvSvcWDonnees-PortPage#GetPremierePageEleve\" \r\n",
                                       "<corps>{RequestHost}</corps>");
  EXPECT_EQ(r.Statut, 200);
  EXPECT_EQ(r.Entete("content-type"), "text/xml ");
  EXPECT_EQ(r.Corps, "<reponse><corps>h:81</corps></reponse>");
  ASSERT_EQ(e.Invocateur->Appels.size(), 1u);
  EXPECT_EQ(e.Invocateur->Appels[0], "/soap|urn:JvSvcWDonnees-PortPage#GetPremierePageEleve|<corps>{RequestHost}</corps>");
  EXPECT_NE(e.Journal().find(Ligne("POST", "200", "")), std::string::npos) << e.Journal();
  // The same nonce, the next count.
  EXPECT_EQ(e.Poster(Essai::Autorisation(nonce, opaque, "00000002") + "SOAPAction: b\r\n").Statut, 200);
}

TEST(VlmWebService, Verdicts) {
  const struct {
    const char* nom;
    int statut;
    const char* message;
    std::string (*autorisation)(const std::string& nonce, const std::string& opaque);
  } cas[] = {
      {"compteur rejoue", 400, " Le compteur de nonce est faux",
       [](const std::string& n, const std::string& o) { return Essai::Autorisation(n, o, "00000001"); }},
      {"SHA-256", 400, " Algorithme inconnu",
       [](const std::string& n, const std::string& o) {
         return Essai::Autorisation(n, o, "00000002", "secret", "partenaire", "SHA-256");
       }},
      {"mot de passe", 403, "Erreur authentification : Erreur identification",
       [](const std::string& n, const std::string& o) { return Essai::Autorisation(n, o, "00000002", "faux"); }},
      {"identifiant", 403, "Erreur authentification : Identifiant inconnu",
       [](const std::string& n, const std::string& o) {
         return Essai::Autorisation(n, o, "00000002", "secret", "intrus");
       }},
      {"challenge inconnu", 403, "Erreur authentification : Challenge inconnu",
       [](const std::string&, const std::string& o) {
         return Essai::Autorisation("0123456789abcdef0123456789abcdef", o, "00000001", "faux");
       }},
  };
  for (const auto& c : cas) {
    Essai e;
    std::string nonce, opaque;
    e.Challenge(nonce, opaque);
    ASSERT_EQ(e.Poster(Essai::Autorisation(nonce, opaque, "00000001") + "SOAPAction: a\r\n").Statut, 200) << c.nom;
    TClientHttpEssai client(e.Port());
    const std::string corps = "<appel/>";
    client.Envoyer("POST /IJvSvcWPage HTTP/1.1\r\nContent-Length: 8\r\nSOAPAction: a\r\n" + c.autorisation(nonce, opaque) +
                   "\r\n" + corps);
    const std::string reponse = client.Reponse();
    EXPECT_EQ(reponse.substr(9, 3), std::to_string(c.statut)) << c.nom << reponse;
    EXPECT_NE(reponse.find("Connection: Close\r\n"), std::string::npos) << c.nom;
    EXPECT_TRUE(client.AttendreFermeture()) << c.nom;
    EXPECT_NE(e.Journal().find(Ligne("POST", std::to_string(c.statut), c.message)), std::string::npos)
        << c.nom << e.Journal();
    EXPECT_EQ(e.Invocateur->Appels.size(), 1u) << c.nom;
  }
  // On its first use, the opaque must be the one sent.
  Essai e;
  std::string nonce, opaque;
  e.Challenge(nonce, opaque);
  const ReponseBruteEssai r = e.Poster(Essai::Autorisation(nonce, "autre", "00000001") + "SOAPAction: a\r\n");
  EXPECT_EQ(r.Statut, 400);
  EXPECT_EQ(r.Corps, kPage400);
  EXPECT_NE(e.Journal().find(Ligne("POST", "400", " Les valeurs opaques émises et recues sont différentes")),
            std::string::npos);
}

// Wrong Digest answers are scored by the program's blacklist as the spaces'
// wrong passwords are: the fifth from an address puts it in quarantine, and
// then it is refused before any check, its right password included, GET
// too; another address is still served; the quarantine over, it is served
// again. A nonce the server never sent, answered wrong, is a guess too: its
// verdict would tell a right password from a wrong one.
TEST(VlmWebService, MotsDePasseFauxMisEnQuarantaine) {
  BlackListDuProgramme blacklist;
  Essai e(u"127.0.0.2;127.0.0.3");
  // The message of a 403 answer ("" for another answer).
  const auto refus = [](const std::string& AReponse) {
    const size_t debut = AReponse.find("<P>"), fin = AReponse.find("</P>");
    if (AReponse.rfind("HTTP/1.0 403 Forbidden\r\n", 0) != 0 || debut == std::string::npos || fin < debut)
      return std::string();
    return AReponse.substr(debut + 3, fin - debut - 3);
  };
  const std::string suspendue = "Votre adresse IP est provisoirement suspendue!";
  int jugees = 0, suspendues = 0;
  for (int i = 0; i < 30; ++i) {
    std::string nonce, opaque;
    e.Challenge(nonce, opaque, "127.0.0.3");
    const std::string autorisation =
        i % 3 == 0   ? Essai::Autorisation(nonce, opaque, "00000001", "faux")
        : i % 3 == 1 ? Essai::Autorisation(nonce, opaque, "00000001", "secret", "intrus")
                     : Essai::Autorisation("0123456789abcdef0123456789abcde" + std::to_string(i % 10), opaque,
                                           "00000001", "faux");
    const std::string texte = refus(PosterDepuis(e.Port(), "127.0.0.2", autorisation + "SOAPAction: a\r\n"));
    if (texte == suspendue)
      ++suspendues;
    else if (texte.rfind("Erreur authentification : ", 0) == 0)
      ++jugees;
    else
      ADD_FAILURE() << i << ": " << texte;
  }
  EXPECT_EQ(jugees, 5);
  EXPECT_EQ(suspendues, 25);
  TypeEnregistrementBlackList entree;
  ASSERT_TRUE(blacklist.Liste.LireEnregistrement(TypeClientBlackList{u"127.0.0.2", u""}, entree));
  EXPECT_TRUE(entree.EnBlackList);
  EXPECT_EQ(entree.AuthentificationRefuse, 5);
  // The right password from the suspended address: refused.
  std::string nonce, opaque;
  e.Challenge(nonce, opaque, "127.0.0.3");
  EXPECT_EQ(refus(PosterDepuis(e.Port(), "127.0.0.2", Essai::Autorisation(nonce, opaque, "00000001") +
                                                          "SOAPAction: a\r\n")),
            suspendue);
  TClientHttpEssai wsdl(e.Port(), "127.0.0.2");
  wsdl.Envoyer("GET /wsdl HTTP/1.0\r\n\r\n");
  EXPECT_EQ(refus(wsdl.Reponse()), suspendue);
  EXPECT_TRUE(e.Invocateur->Appels.empty());
  // Another address with the same challenge: served.
  EXPECT_EQ(PosterDepuis(e.Port(), "127.0.0.3", Essai::Autorisation(nonce, opaque, "00000001") + "SOAPAction: a\r\n")
                .substr(0, 15),
            "HTTP/1.1 200 OK");
  EXPECT_NE(e.Journal().find("\"127.0.0.2\", \"POST\", \"\\\\IJvSvcWPage\", \"403\", \"\", \"\", \"\", \"Votre adresse "
                             "IP est provisoirement suspendue!\");"),
            std::string::npos)
      << e.Journal();
  // Thirty minutes after its last wrong answer, the quarantine is over.
  FixerHorloge(EncodeDate(2012, 6, 27) + EncodeTime(14, 35, 10, 0));
  EXPECT_EQ(PosterDepuis(e.Port(), "127.0.0.2", Essai::Autorisation(nonce, opaque, "00000002") + "SOAPAction: a\r\n")
                .substr(0, 15),
            "HTTP/1.1 200 OK");
  EXPECT_EQ(e.Invocateur->Appels.size(), 2u);
}

// The bodies held at once are bounded: past the room left, a post is
// answered 503 with Retry-After before a byte of its body is read, and so
// is a body larger than all the room; once the body in flight is done,
// the room is back.
TEST(VlmWebService, CorpsEnCoursBornes) {
  Essai e(u"127.0.0.1;127.0.0.2");
  e.Service->ServeurHttp().Limites.TailleMaxCorpsEnCours = 1000;
  std::string nonce, opaque;
  e.Challenge(nonce, opaque);
  TClientHttpEssai lent(e.Port());
  lent.Envoyer("POST /IJvSvcWPage HTTP/1.1\r\nContent-Length: 800\r\nSOAPAction: a\r\n" +
               Essai::Autorisation(nonce, opaque, "00000001") + "\r\n" + std::string(100, 'x'));
  EXPECT_TRUE(lent.Silencieux());
  const struct {
    const char* Nom;
    size_t Taille;
  } refuses[] = {{"plus que la place restante", 300}, {"plus que toute la place", 1001}};
  int nc = 2;
  for (const auto& r : refuses) {
    char compteur[9];
    std::snprintf(compteur, sizeof compteur, "%08x", nc++);
    const std::string reponse = PosterDepuis(e.Port(), "127.0.0.2", Essai::Autorisation(nonce, opaque, compteur) +
                                                                        "SOAPAction: a\r\n", std::string(r.Taille, 'y'));
    EXPECT_EQ(reponse.substr(0, 34), "HTTP/1.1 503 Service Unavailable\r\n") << r.Nom << reponse;
    EXPECT_NE(reponse.find("Retry-After: 10\r\n"), std::string::npos) << r.Nom;
  }
  EXPECT_NE(e.Journal().find("\"127.0.0.2\", \"POST\", \"\\\\IJvSvcWPage\", \"503\""), std::string::npos)
      << e.Journal();
  lent.Envoyer(std::string(700, 'x'));
  EXPECT_EQ(lent.Reponse().substr(0, 15), "HTTP/1.1 200 OK");
  ASSERT_EQ(e.Invocateur->Appels.size(), 1u);
  EXPECT_EQ(e.Invocateur->Appels[0].size(), std::string("/soap|a|").size() + 800);
  EXPECT_EQ(PosterDepuis(e.Port(), "127.0.0.2", Essai::Autorisation(nonce, opaque, "00000004") + "SOAPAction: a\r\n",
                         std::string(1000, 'z'))
                .substr(0, 15),
            "HTTP/1.1 200 OK");
  // A client that leaves with its body half sent gives its room back.
  {
    TClientHttpEssai parti(e.Port());
    parti.Envoyer("POST /IJvSvcWPage HTTP/1.1\r\nContent-Length: 900\r\nSOAPAction: a\r\n" +
                  Essai::Autorisation(nonce, opaque, "00000005") + "\r\nabc");
    EXPECT_TRUE(parti.Silencieux());
  }
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return e.Service->ServeurHttp().ClientCount() == 0; },
                                    std::chrono::seconds(10)));
  EXPECT_EQ(PosterDepuis(e.Port(), "127.0.0.2", Essai::Autorisation(nonce, opaque, "00000006") + "SOAPAction: a\r\n",
                         std::string(1000, 'z'))
                .substr(0, 15),
            "HTTP/1.1 200 OK");
}

// A right answer to a challenge purged after 30 s is challenged again as
// stale, not refused.
TEST(VlmWebService, ChallengePerime) {
  Essai e;
  std::string nonce, opaque;
  e.Challenge(nonce, opaque);
  e.Horloge += 31 * cSeconde;
  const ReponseBruteEssai r = e.Poster(Essai::Autorisation(nonce, opaque, "00000001") + "SOAPAction: a\r\n");
  EXPECT_EQ(r.Statut, 401);
  EXPECT_TRUE(std::regex_search(r.Brut, std::regex("algorithm=\"MD5\", stale=\"true\"\r\n\r\n"))) << r.Brut;
  EXPECT_NE(e.Journal().find(Ligne("POST", "401", "Demande Digest : Redemande authentification")), std::string::npos);
  EXPECT_TRUE(e.Invocateur->Appels.empty());
}

// With 60 challenges unanswered, each new one first drops the oldest: 50
// stay, and any of them is answered normally.
TEST(VlmWebService, SoixanteChallenges) {
  Essai e;
  std::vector<std::string> nonces, opaques;
  for (int i = 0; i < 60; ++i) {
    std::string n, o;
    e.Challenge(n, o);
    nonces.push_back(n);
    opaques.push_back(o);
    e.Horloge += 0.2 * cSeconde;
  }
  TXiDemandeAuthentification* table = e.Service->GetAuthentification()->TableDemandeAuthentification();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Nombre(), 50u);
  EXPECT_EQ(table->Chercher(DepuisUtf8(nonces[9])), nullptr);
  EXPECT_NE(table->Chercher(DepuisUtf8(nonces[10])), nullptr);
  EXPECT_EQ(e.Poster(Essai::Autorisation(nonces[59], opaques[59], "00000001") + "SOAPAction: a\r\n").Statut, 200);
  EXPECT_EQ(e.Poster(Essai::Autorisation(nonces[30], opaques[30], "00000001") + "SOAPAction: a\r\n").Statut, 200);
  EXPECT_NE(table->Chercher(DepuisUtf8(nonces[10])), nullptr);
}

TEST(VlmWebService, SansSoapAction) {
  Essai e;
  std::string nonce, opaque;
  e.Challenge(nonce, opaque);
  TClientHttpEssai client(e.Port());
  client.Envoyer("POST /IJvSvcWPage HTTP/1.1\r\nContent-Length: 8\r\n" + Essai::Autorisation(nonce, opaque, "00000001") +
                 "\r\n<appel/>");
  EXPECT_EQ(client.Reponse(), "HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " +
                                  std::to_string(kPage404.size()) + "\r\n\r\n" + kPage404);
  // Its body was not read: the connection does not go on.
  EXPECT_TRUE(client.AttendreFermeture());
  EXPECT_TRUE(e.Invocateur->Appels.empty());
}

TEST(VlmWebService, ExceptionEnFauteSoap) {
  Essai e;
  std::string nonce, opaque;
  e.Challenge(nonce, opaque);
  const ReponseBruteEssai r = e.Poster(Essai::Autorisation(nonce, opaque, "00000001") + "SOAPAction: Erreur\r\n");
  EXPECT_EQ(r.Statut, 200);
  EXPECT_EQ(r.Corps,
            "<?xml version=\"1.0\" encoding='UTF-8'?><SOAP-ENV:Envelope "
            "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body><SOAP-ENV:Fault>"
            "<faultcode>SOAP-ENV:Server</faultcode><faultstring>Échec &lt;du&gt; calcul &amp; fin</faultstring>"
            "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

// The body may come in pieces; bytes beyond the announced length are
// dropped.
TEST(VlmWebService, CorpsEnMorceaux) {
  Essai e;
  std::string nonce, opaque;
  e.Challenge(nonce, opaque);
  TClientHttpEssai client(e.Port());
  client.Envoyer("POST /IJvSvcWPage HTTP/1.1\r\nContent-Length: 10\r\nSOAPAction: a\r\n" +
                 Essai::Autorisation(nonce, opaque, "00000001") + "\r\n<app");
  EXPECT_TRUE(client.Silencieux());
  client.Envoyer("el/>..en trop");
  EXPECT_EQ(client.Reponse().substr(0, 15), "HTTP/1.1 200 OK");
  ASSERT_EQ(e.Invocateur->Appels.size(), 1u);
  EXPECT_EQ(e.Invocateur->Appels[0], "/soap|a|<appel/>..");
}

TEST(VlmWebService, Traces) {
  Essai e;
  std::string nonce, opaque;
  e.Challenge(nonce, opaque);
  const std::string autorisation = Essai::Autorisation(nonce, opaque, "00000001");
  e.Poster(autorisation + "SOAPAction: a\r\n", "<corps-trace/>");
  const std::string traces = e.JournalTraces();
  EXPECT_NE(traces.find("--> Entree Heure : 14:05:09 IP : 127.0.0.1 Identifiant :Client"), std::string::npos) << traces;
  EXPECT_NE(traces.find(" Release : 21.0.0.15"), std::string::npos);
  EXPECT_NE(traces.find("<-- Sortie Heure : 14:05:09"), std::string::npos);
  EXPECT_NE(traces.find(" Host: h:81 Content-Length: 14"), std::string::npos);
  EXPECT_NE(traces.find("<corps-trace/>"), std::string::npos);
  EXPECT_NE(traces.find("HTTP/1.1 200 OK"), std::string::npos);
  // The credentials never reach a trace.
  EXPECT_NE(traces.find(" Authorization: SOAPAction: a"), std::string::npos) << traces;
  EXPECT_EQ(traces.find("response="), std::string::npos);
  EXPECT_EQ(traces.find(nonce + "\", nc="), std::string::npos);
}

TEST(VlmWebService, AuthentificationBasic) {
  Essai e(u"127.0.0.1", TypeAuthentification::AuthBasic);
  const ReponseBruteEssai defi = e.Poster("SOAPAction: a\r\n");
  EXPECT_EQ(defi.Brut, "HTTP/1.0 401 Unauthorized\r\nContent-Type: text/html\r\nContent-Length: " +
                           std::to_string(kPage401.size()) +
                           "\r\nConnection: Close\r\nWWW-Authenticate: Basic realm=\"Web Services Viramel\"\r\n\r\n" +
                           kPage401);
  EXPECT_NE(e.Journal().find(Ligne("POST", "401", "Demande Basic")), std::string::npos);
  const std::string bon = "Authorization:  Basic " + EncoderBase64(std::string("partenaire:secret")) + " \r\n";
  EXPECT_EQ(e.Poster(bon + "SOAPAction: a\r\n").Statut, 200);
  const std::string mauvais = "Authorization: Basic " + EncoderBase64(std::string("partenaire:SECRET")) + "\r\n";
  EXPECT_EQ(e.Poster(mauvais + "SOAPAction: a\r\n").Statut, 403);
  // Without authentication nothing is asked.
  e.Service->SetAuthentification(e.Authentification(TypeAuthentification::AuthAucune));
  EXPECT_EQ(e.Poster("SOAPAction: a\r\n").Statut, 200);
}

// A real Digest client: Perl's LWP answers the challenge itself and goes on
// with the next count.
TEST(VlmWebService, ClientDigestLwp) {
  Essai e;
  const std::string script = DossierSourcesEssai() + "/web/tests/essai_digest_lwp.pl";
  TProcessusEnfant perl;
  ASSERT_TRUE(perl.Lancer({"/usr/bin/perl", script, std::to_string(e.Port()), "partenaire", "secret", "2"}));
  std::vector<std::string> lignes;
  std::string ligne;
  bool fin = false;
  while (!fin && perl.LireLigne(ligne, std::chrono::seconds(30))) {
    fin = ligne == "FIN";
    if (!fin) lignes.push_back(ligne);
  }
  // The script's work is done once it said so: how it ends afterwards does
  // not matter.
  perl.Terminer();
  EXPECT_TRUE(fin);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0], "STATUT 200 <reponse><appel numero=\"1\"/></reponse>");
  EXPECT_EQ(lignes[1], "STATUT 200 <reponse><appel numero=\"2\"/></reponse>");
  ASSERT_EQ(e.Invocateur->Appels.size(), 2u);
  EXPECT_EQ(e.Invocateur->Appels[0],
            "/soap|urn:JvSvcWDonnees-PortPage#GetPremierePageEleve|<appel numero=\"1\"/>");
  // A wrong password: refused, never called.
  TProcessusEnfant faux;
  ASSERT_TRUE(faux.Lancer({"/usr/bin/perl", script, std::to_string(e.Port()), "partenaire", "autre", "1"}));
  ASSERT_TRUE(faux.LireLigne(ligne, std::chrono::seconds(30)));
  EXPECT_EQ(ligne.substr(0, 10), "STATUT 403");
  faux.Terminer();
  EXPECT_EQ(e.Invocateur->Appels.size(), 2u);
}

// A partner's SOAP client (python3-zeep) reads the description: the port's
// address is the host it used, the three operations carry their actions.
TEST(VlmWebService, DescriptionLueParZeep) {
  Essai e;
  const std::string script = DossierSourcesEssai() + "/web/tests/essai_wsdl_zeep.py";
  TProcessusEnfant python;
  ASSERT_TRUE(python.Lancer({"/usr/bin/python3", script, "http://127.0.0.1:" + std::to_string(e.Port()) + "/wsdl"}));
  std::vector<std::string> lignes;
  std::string ligne;
  bool fin = false;
  while (!fin && python.LireLigne(ligne, std::chrono::seconds(60))) {
    fin = ligne == "FIN";
    if (!fin) lignes.push_back(ligne);
  }
  python.Terminer();
  EXPECT_TRUE(fin);
  const std::string adresse = "127.0.0.1:" + std::to_string(e.Port());
  EXPECT_EQ(lignes, (std::vector<std::string>{
                        "ADRESSE http://" + adresse + "/IJvSvcWPage",
                        "OPERATION GetPremierePageEleve urn:JvSvcWDonnees-PortPage#GetPremierePageEleve",
                        "OPERATION GetPremierePageParent urn:JvSvcWDonnees-PortPage#GetPremierePageParent",
                        "OPERATION GetPremierePageProfesseur urn:JvSvcWDonnees-PortPage#GetPremierePageProfesseur"}));
}

// The program's connection: its release (the program's own version,
// whatever the registered information says) in the traces, traces as the
// ENT setting says.
TEST(VlmWebService, ConnexionDuProduit) {
  const IPtr<IInterface> avant = TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  const uint8_t numeros[] = {9, 1, 2, 3, 7};
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInformationApplication::IID,
      IPtr<IInterface>(static_cast<IInformationApplication*>(
          new TInformationApplication(u"VIRAMEL", Type_ProduitMorvaneKelsa::CreerVersion(TOpenArray<uint8_t>(numeros, 5))))));
  IPtr<TParametresENT> ent(new TParametresENT(IPtr<IPersistanceParametresApplicatif>()));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                     IPtr<IInterface>(static_cast<IGestionParametresENT*>(ent.get())));
  {
    Essai e;
    e.Service->ServeurHttp().ClientClass = TVlmSvcWConnexion::Classe();
    e.Echanger("GET /wsdl HTTP/1.0\r\n\r\n");
    EXPECT_EQ(e.JournalTraces(), "");
    ent->SetLogTotalWebService(true);
    e.Echanger("GET /wsdl HTTP/1.0\r\n\r\n");
    EXPECT_NE(e.JournalTraces().find("<-- Sortie Heure : 14:05:09 IP : 127.0.0.1 Identifiant :Client"),
              std::string::npos);
    EXPECT_NE(e.JournalTraces().find(" Release : 21.0.0.15\r\n"), std::string::npos) << e.JournalTraces();
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  if (avant) TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, avant);
}

// A named description that the program does not have stops the start.
TEST(VlmWebService, RessourceAbsente) {
  ProgrammeEssai programme;
  TVlmWebService service(std::make_unique<TMkHttpServer>(), nullptr, u"", u"Absente", {}, u"", u"0",
                         std::make_unique<InvocateurEssai>());
  EXPECT_THROW(service.DemarrerServeur(), EResNotFound);
  EXPECT_FALSE(service.EnEcoute());
}

}  // namespace VlmWebServiceTest
