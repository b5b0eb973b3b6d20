#include "http/MkServeurHttp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/FluxSerialisable.h"
#include "http/AiguilleurHttp.h"
#include "http/CompresseurHttp.h"
#include "http/EvenementsServeurHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Minuterie.h"
#include "shell/GestionnaireJournauxHttp.h"

namespace MkServeurHttpTest {

// What a journal saw of one event, copied at the moment.
struct TEvenementVu {
  TypeGenreEvenementHttp Genre = TypeGenreEvenementHttp::GEH_Activation;
  Chaine Texte;
  int32_t Statut = 0;
  Chaine Chemin;
  Chaine Suivi;
  Chaine XForwardedFor;
  TDateTime DateActivite = 0;
  std::string Corps;
  TMkConnexionHttp* Connexion = nullptr;
  TMkServeurHttp* Serveur = nullptr;
};

class TJournalEnregistreurEssai : public TObjetInterfacable, public IJournalHttp {
 public:
  TJournalEnregistreurEssai() : TObjetInterfacable(true) {}
  bool GetActif() override { return true; }
  void SetActif(bool) override {}
  bool Accepte(TEvenementHttp*) override { return true; }
  void Enregistrer(TEvenementHttp* AEvenement) override {
    TEvenementVu vu;
    vu.Genre = AEvenement->Genre();
    if (auto* connexion = dynamic_cast<TEvenementConnexion*>(AEvenement)) {
      vu.Connexion = connexion->FConnexion;
      vu.Chemin = connexion->FConnexion->Chemin;
      vu.Suivi = connexion->FConnexion->SuiviConnexion;
      vu.XForwardedFor = connexion->FConnexion->XForwardedFor;
      vu.DateActivite = connexion->FConnexion->DateActivite;
    }
    if (auto* serveur = dynamic_cast<TEvenementServeur*>(AEvenement)) vu.Serveur = serveur->FServeur;
    if (auto* ligne = dynamic_cast<TLigneEnteteLue*>(AEvenement)) vu.Texte = ligne->FLigne;
    if (auto* envoi = dynamic_cast<TEnvoiReponseHttp*>(AEvenement)) {
      vu.Texte = envoi->FEntete;
      vu.Statut = envoi->FReponse->Statut;
    }
    if (auto* donnees = dynamic_cast<TReceptionDonneesRequeteHttp*>(AEvenement))
      vu.Corps.assign(reinterpret_cast<const char*>(donnees->FPostedDataBuffer->Memory()),
                      static_cast<size_t>(donnees->FPostedDataBuffer->GetSize()));
    if (auto* erreur = dynamic_cast<TErreurActivationHttp*>(AEvenement)) vu.Texte = erreur->Message();
    if (auto* ics = dynamic_cast<TEvenementICS*>(AEvenement)) vu.Texte = ics->GetMessage();
    Vus.push_back(vu);
  }
  std::vector<const TEvenementVu*> DuGenre(TypeGenreEvenementHttp AGenre) const {
    std::vector<const TEvenementVu*> trouves;
    for (const auto& vu : Vus)
      if (vu.Genre == AGenre) trouves.push_back(&vu);
    return trouves;
  }
  std::vector<TEvenementVu> Vus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TJournalEnregistreurEssai, IJournalHttp, IActivationJournal>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// A handler that runs a function of the test.
class TTraitementFonctionEssai : public TTraitementRequeteHttp {
 public:
  using TFonction = std::function<void(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp&)>;
  explicit TTraitementFonctionEssai(TFonction AFonction) : FFonction(std::move(AFonction)) {}
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override {
    ++Appels;
    FFonction(AConnexion, AFlag, AReponse);
  }
  int Appels = 0;

 private:
  TFonction FFonction;
};

class MkServeurHttp : public ::testing::Test {
 protected:
  void SetUp() override { Creer(); }
  void TearDown() override {
    Serveur.reset();
    LibererHorloge();
  }
  void Creer() {
    Serveur = std::make_unique<TMkServeurHttp>();
    Serveur->Adresse = u"127.0.0.1";
    Serveur->Port = u"0";
    Journal = IPtr<TJournalEnregistreurEssai>(new TJournalEnregistreurEssai);
    Serveur->GestionnaireJournaux()->AjouterJournal(IPtr<IJournalHttp>(Journal.get()));
    Serveur->GestionnaireCompresseurs()->AjouterCompresseur(IPtr<ICompresseurHttp>(new TZCompresseurHttp));
    Serveur->GestionnaireCompresseurs()->FActif = true;
  }
  TTraitementFonctionEssai* Route(TypeGenreRequeteHttp AGenre, const Chaine& AUrl,
                                  TTraitementFonctionEssai::TFonction AFonction) {
    auto* traitement = new TTraitementFonctionEssai(std::move(AFonction));
    Serveur->Aiguilleur()->AjouterLienUrl(AGenre, AUrl, traitement);
    return traitement;
  }
  TTraitementFonctionEssai* RouteTexte(TypeGenreRequeteHttp AGenre, const Chaine& AUrl, const Chaine& ATexte) {
    return Route(AGenre, AUrl, [ATexte](TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
      AReponse.Corps = ATexte;
      AReponse.TypeMime = u"text/plain";
    });
  }
  void Demarrer() {
    Serveur->Demarrer();
    Port = Serveur->PortEcoute();
  }
  // The socket layer's lines that hold AMotif.
  int LignesIcs(ChaineVue AMotif) const {
    int nombre = 0;
    for (const auto* vu : Journal->DuGenre(TypeGenreEvenementHttp::GEH_LogICS))
      if (vu->Texte.find(AMotif) != Chaine::npos) ++nombre;
    return nombre;
  }
  // A request refused with AStatut, after which the server closes; the
  // answer.
  std::string VerifierRefus(const std::string& ARequete, const std::string& AStatut) {
    TClientHttpEssai client(Port);
    client.Envoyer(ARequete);
    const std::string reponse = client.Reponse();
    const std::string nom = ARequete.substr(0, 40);
    EXPECT_EQ(reponse.substr(9, AStatut.size()), AStatut) << nom;
    EXPECT_NE(reponse.find("Connection: Close"), std::string::npos) << nom;
    EXPECT_TRUE(client.AttendreFermeture()) << nom;
    return reponse;
  }
  std::unique_ptr<TMkServeurHttp> Serveur;
  IPtr<TJournalEnregistreurEssai> Journal;
  uint16_t Port = 0;
};

const char kPage404[] =
    "<HTML><HEAD><TITLE>Not Found</TITLE></HEAD><BODY><H1>Not Found</H1>The server has not found anything matching "
    "the requested address (URI) ( not found ).<P></BODY></HTML>";

TEST_F(MkServeurHttp, Page404ExacteEtFermeture) {
  Demarrer();
  TClientHttpEssai client(Port);
  client.Envoyer("GET /nulle HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  const std::string attendu = std::string(
                                  "HTTP/1.1 404 Not Found\r\n"
                                  "Content-Type: text/html; charset=UTF-8\r\n"
                                  "Content-Length: 169\r\n"
                                  "Pragma: no-cache\r\n"
                                  "Cache-Control: no-cache\r\n"
                                  "Connection: Close\r\n\r\n") +
                              kPage404;
  EXPECT_EQ(sizeof(kPage404) - 1, 169u);
  EXPECT_EQ(client.Reponse(), attendu);
  EXPECT_TRUE(client.AttendreFermeture());

  TClientHttpEssai tete(Port);
  tete.Envoyer("HEAD /nulle HTTP/1.1\r\n\r\n");
  EXPECT_EQ(tete.Reponse(true), attendu.substr(0, attendu.find("\r\n\r\n") + 4));
  EXPECT_TRUE(tete.AttendreFermeture());
  EXPECT_TRUE(tete.Recu.empty());

  TClientHttpEssai refuse(Port);
  refuse.Envoyer("GET /nulle HTTP/1.1\r\nAccept-Encoding: identity;q=0\r\n\r\n");
  EXPECT_EQ(refuse.Reponse(),
            "HTTP/1.1 406 Not Acceptable\r\n"
            "Content-Type: text/html\r\n"
            "Content-Length: 0\r\n"
            "Pragma: no-cache\r\n"
            "Cache-Control: no-cache\r\n"
            "Connection: Close\r\n\r\n");
}

TEST_F(MkServeurHttp, MaintienDeLaConnexion) {
  RouteTexte(GRH_Get, u"/a", u"a");
  const struct {
    uint8_t Mode;
    const char* Version;
    const char* Connexion;  // nullptr: no header
    const char* Attendu;
    const char* VersionReponse;
  } cas[] = {
      {0, "HTTP/1.1", nullptr, "Close", "HTTP/1.1"},
      {0, "HTTP/1.1", "keep-alive", "Keep-Alive", "HTTP/1.1"},
      {0, "HTTP/1.1", "Upgrade", "Keep-Alive", "HTTP/1.1"},
      {0, "HTTP/1.1", "CLOSE", "Close", "HTTP/1.1"},
      {0, "HTTP/1.0", nullptr, "Close", "HTTP/1.0"},
      {0, "HTTP/1.0", "Keep-Alive", "Keep-Alive", "HTTP/1.0"},
      {0, "HTTP/1.0", "other", "Close", "HTTP/1.0"},
      // "HTTP/2" reads as "HTTP/1.0".
      {0, "HTTP/2", "keep-alive", "Keep-Alive", "HTTP/1.0"},
      {0, "", nullptr, "Close", "HTTP/1.0"},
      {1, "HTTP/1.1", nullptr, "Keep-Alive", "HTTP/1.1"},
      {1, "HTTP/1.1", "close", "Keep-Alive", "HTTP/1.1"},
      {2, "HTTP/1.1", "keep-alive", "Close", "HTTP/1.1"},
  };
  Demarrer();
  for (const auto& c : cas) {
    Serveur->ModeConnexion = c.Mode;
    TClientHttpEssai client(Port);
    std::string requete = std::string("GET /a ") + c.Version + "\r\n";
    if (c.Connexion != nullptr) requete += std::string("Connection: ") + c.Connexion + "\r\n";
    client.Envoyer(requete + "\r\n");
    const std::string reponse = client.Reponse();
    const std::string nom = std::to_string(c.Mode) + " " + c.Version + " " + (c.Connexion ? c.Connexion : "-");
    EXPECT_EQ(reponse.substr(0, reponse.find(' ')), c.VersionReponse) << nom;
    EXPECT_NE(reponse.find(std::string("\r\nConnection: ") + c.Attendu + "\r\n"), std::string::npos) << nom << reponse;
    if (std::string(c.Attendu) == "Close") {
      EXPECT_TRUE(client.AttendreFermeture()) << nom;
    } else {
      // The same connection answers a second request.
      EXPECT_TRUE(client.Silencieux()) << nom;
      client.Envoyer(requete + "\r\n");
      EXPECT_NE(client.Reponse().find("200 OK"), std::string::npos) << nom;
    }
  }
}

TEST_F(MkServeurHttp, CibleEnUrlCompleteEtPipeline) {
  RouteTexte(GRH_Get, u"/a/b.html", u"b");
  RouteTexte(GRH_Get, u"/c", u"c");
  Demarrer();
  TClientHttpEssai client(Port);
  client.Envoyer(
      "GET http://exemple.fr:8080/a/b.html?x=1 HTTP/1.1\r\nConnection: keep-alive\r\n\r\n"
      "GET /c HTTP/1.1\r\nConnection: keep-alive\r\n\r\n"
      "GET /c HTTP/1.1\r\n\r\n");
  const std::string premiere = client.Reponse();
  EXPECT_NE(premiere.find("200 OK"), std::string::npos);
  EXPECT_EQ(premiere.substr(premiere.size() - 1), "b");
  EXPECT_EQ(client.Reponse().substr(0, 15), "HTTP/1.1 200 OK");
  const std::string troisieme = client.Reponse();
  EXPECT_NE(troisieme.find("Connection: Close"), std::string::npos);
  EXPECT_EQ(troisieme.substr(troisieme.size() - 1), "c");
  EXPECT_TRUE(client.AttendreFermeture());
}

TEST_F(MkServeurHttp, ExceptionDuTraitement) {
  Route(GRH_Get, u"/erreur", [](TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
    AReponse.Location = u"/ailleurs";
    throw Exception(u"x");
  });
  Route(GRH_Get, u"/suivi", [](TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp&) {
    AConnexion.ComposerSuivi(12, 3, Chaine(), u"Fonction");
    throw Exception(u"<y>");
  });
  Demarrer();
  TClientHttpEssai client(Port);
  client.Envoyer("GET /erreur HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
  const std::string reponse = client.Reponse();
  EXPECT_EQ(reponse.substr(0, 34), "HTTP/1.1 500 Internal Server Error");
  const std::string fin = "request.<BR>x<P></BODY></HTML>";
  EXPECT_EQ(reponse.substr(reponse.size() - fin.size()), fin);
  // What the handler set before it failed does not go out.
  EXPECT_EQ(reponse.find("Location"), std::string::npos);
  client.Envoyer(
      "GET /suivi HTTP/1.1\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 8.0; Windows NT 6.1)\r\n\r\n");
  EXPECT_NE(client.Reponse().find("<BR>&lt;y&gt;<P>"), std::string::npos);
  const auto reponses = Journal->DuGenre(TypeGenreEvenementHttp::GEH_Reponse);
  ASSERT_EQ(reponses.size(), 2u);
  EXPECT_EQ(reponses[0]->Suivi, u"\"\", \"\", \"\", \"x\"");
  EXPECT_EQ(reponses[1]->Suivi, u"\"12_3\", \"Windows Seven\", \"Internet Explorer 8\", \"Fonction<br><y>\"");
}

TEST_F(MkServeurHttp, EnteteForgeDonne500) {
  Route(GRH_Get, u"/forge", [](TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
    AReponse.Corps = u"forge";
    AReponse.Location = u"/ailleurs\r\nSet-Cookie: forge=1";
  });
  Route(GRH_Get, u"/nul", [](TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
    AReponse.TypeMime = Chaine(u"text/plain\0x", 12);
  });
  Demarrer();
  for (const char* chemin : {"/forge", "/nul"}) {
    TClientHttpEssai client(Port);
    client.Envoyer(std::string("GET ") + chemin + " HTTP/1.1\r\n\r\n");
    const std::string reponse = client.Reponse();
    EXPECT_EQ(reponse.substr(0, 12), "HTTP/1.1 500") << chemin;
    EXPECT_EQ(reponse.find("Set-Cookie"), std::string::npos) << chemin;
    EXPECT_EQ(reponse.find("forge=1\r\n"), std::string::npos) << chemin;
  }
}

TEST_F(MkServeurHttp, CorpsPosteEnTroisMorceaux) {
  std::string recu;
  Chaine x, y, e;
  auto* traitement = Route(GRH_Post, u"/poste", [&](TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) {
    recu.assign(reinterpret_cast<const char*>(AConnexion.DonneesPostees()->Memory()),
                static_cast<size_t>(AConnexion.DonneesPostees()->GetSize()));
    AConnexion.LireChampFormulaire(u"x", false, x);
    AConnexion.LireChampFormulaire(u"y", false, y);
    AConnexion.LireChampFormulaire(u"e", false, e);
    AReponse.Corps = u"ok";
  });
  Demarrer();
  TClientHttpEssai client(Port);
  const std::string corps = "x=7&y=a+b%21&e=%C3%A9";
  client.Envoyer("POST /poste?x=5 HTTP/1.1\r\nConnection: keep-alive\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                 "Content-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps.substr(0, 5));
  EXPECT_TRUE(client.Silencieux());
  client.Envoyer(corps.substr(5, 7));
  EXPECT_TRUE(client.Silencieux());
  EXPECT_EQ(traitement->Appels, 0);
  client.Envoyer(corps.substr(12));
  EXPECT_NE(client.Reponse().find("200 OK"), std::string::npos);
  EXPECT_EQ(traitement->Appels, 1);
  EXPECT_EQ(recu, corps);
  EXPECT_EQ(x, u"5");
  EXPECT_EQ(y, u"a b!");
  // Each %XX of a posted form is one character of that code.
  EXPECT_EQ(e, Chaine(u"\u00C3\u00A9"));
  const auto donnees = Journal->DuGenre(TypeGenreEvenementHttp::GEH_DonneesRequete);
  ASSERT_EQ(donnees.size(), 1u);
  EXPECT_EQ(donnees[0]->Corps, corps);

  // A routed POST without a body is answered at once.
  client.Envoyer("POST /poste HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
  EXPECT_NE(client.Reponse().find("200 OK"), std::string::npos);
  EXPECT_EQ(traitement->Appels, 2);
  EXPECT_TRUE(recu.empty());
}

TEST_F(MkServeurHttp, PostSansRouteRefuseAvantLeCorps) {
  Demarrer();
  TClientHttpEssai client(Port);
  client.Envoyer("POST /nulle HTTP/1.1\r\nConnection: keep-alive\r\nContent-Length: 40\r\n\r\n");
  EXPECT_NE(client.Reponse().find("404 Not Found"), std::string::npos);
  // Its body is never read as a request.
  client.Envoyer("GET /nulle HTTP/1.1\r\n\r\nxxxxxxxxxxxxxxxxx");
  EXPECT_TRUE(client.AttendreFermeture());
  EXPECT_TRUE(client.Recu.empty());
  const auto reponses = Journal->DuGenre(TypeGenreEvenementHttp::GEH_Reponse);
  ASSERT_EQ(reponses.size(), 1u);
  EXPECT_EQ(reponses[0]->Chemin, u"/");
}

std::string CorpsMultipart() {
  return std::string(
         "--LIMITE\r\n"
         "Content-Disposition: form-data; name=\"fichier2\"; filename=\"autre.txt\"\r\n"
         "Content-Type: text/plain\r\n\r\n"
         "deuxieme\r\n"
         "--LIMITE\r\n"
         "Content-Disposition: form-data; name=\"texte\"\r\n\r\n"
         "\xC3\xA9t\xC3\xA9\r\n"
         "--LIMITE\r\n"
         "Content-Disposition: form-data; name=\"fichier\"; filename=\"\xC3\xA9l\xC3\xA8ve.bin\"\r\n"
         "Content-Type: application/octet-stream\r\n\r\n") +
         std::string("a\r\nb\0c", 6) + "\r\n--LIMITE--\r\n";
}

TEST_F(MkServeurHttp, ChampsMultipart) {
  Chaine texte, nomFichier, nomAutre, absent;
  std::string contenu;
  int64_t tailleAbsente = -1;
  Route(GRH_Post, u"/envoi", [&](TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp&) {
    AConnexion.LireChampFormulaire(u"texte", false, texte);
    const auto flux = AConnexion.FluxChampMultipart(u"fichier", nomFichier);
    contenu = std::string(reinterpret_cast<const char*>(flux->Memory()), static_cast<size_t>(flux->GetSize()));
    AConnexion.FluxChampMultipart(u"fichier2", nomAutre);
    tailleAbsente = AConnexion.FluxChampMultipart(u"fich", absent)->GetSize();
  });
  Demarrer();
  TClientHttpEssai client(Port);
  const std::string corps = CorpsMultipart();
  client.Envoyer("POST /envoi HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=LIMITE\r\nContent-Length: " +
                 std::to_string(corps.size()) + "\r\n\r\n" + corps);
  EXPECT_NE(client.Reponse().find("200 OK"), std::string::npos);
  EXPECT_EQ(texte, u"été");
  EXPECT_EQ(nomFichier, u"élève.bin");
  EXPECT_EQ(contenu, std::string("a\r\nb\0c", 6));
  EXPECT_EQ(nomAutre, u"autre.txt");
  EXPECT_EQ(tailleAbsente, 0);
  EXPECT_TRUE(absent.empty());
}

TEST_F(MkServeurHttp, AdresseClientDerriereUnProxyDeConfiance) {
  auto* traitement = RouteTexte(GRH_Get, u"/prive", u"prive");
  traitement->DefinirIpsAutorisees(u"127.0.0.1");
  Demarrer();
  const struct {
    const char* Proxys;
    const char* XForwardedFor;  // nullptr: none
    int Statut;
  } cas[] = {
      // Nobody is trusted by default: the header of a client is not
      // believed.
      {"", "127.0.0.1", 403},
      {"", nullptr, 403},
      {"127.0.0.2", "127.0.0.1", 200},
      {"127.0.0.2", nullptr, 403},
      // The right-most address that is not a trusted proxy is the client.
      {"127.0.0.2", "127.0.0.1, 10.9.9.9", 403},
      {"127.0.0.2", "10.9.9.9, 127.0.0.1", 200},
      {"127.0.0.2;10.0.0.1", "127.0.0.1, 10.0.0.1", 200},
      {"127.0.0.2", "pas une adresse", 403},
  };
  for (const auto& c : cas) {
    Serveur->DefinirProxysDeConfiance(DepuisUtf8(c.Proxys));
    TClientHttpEssai client(Port, "127.0.0.2");
    ASSERT_TRUE(client.Connecte);
    std::string requete = "GET /prive HTTP/1.1\r\n";
    if (c.XForwardedFor != nullptr) requete += std::string("X-Forwarded-For: ") + c.XForwardedFor + "\r\n";
    client.Envoyer(requete + "\r\n");
    const std::string reponse = client.Reponse();
    EXPECT_EQ(reponse.substr(9, 3), std::to_string(c.Statut)) << c.Proxys << " / " << (c.XForwardedFor ? c.XForwardedFor : "-");
  }
  TClientHttpEssai local(Port);
  local.Envoyer("GET /prive HTTP/1.1\r\nX-Forwarded-For:    10.9.9.9\r\n\r\n");
  EXPECT_NE(local.Reponse().find("200 OK"), std::string::npos);
  const auto lignes = Journal->DuGenre(TypeGenreEvenementHttp::GEH_Reponse);
  ASSERT_FALSE(lignes.empty());
}

TEST_F(MkServeurHttp, LesHuitEvenements) {
  RouteTexte(GRH_Post, u"/poste", u"ok");
  Demarrer();
  {
    TClientHttpEssai client(Port);
    client.Envoyer("POST /poste HTTP/1.1\r\nX-Forwarded-For:   1.2.3.4\r\nContent-Length: 3\r\n\r\nabc");
    const std::string reponse = client.Reponse();
    const auto envois = Journal->DuGenre(TypeGenreEvenementHttp::GEH_Reponse);
    ASSERT_EQ(envois.size(), 1u);
    EXPECT_EQ(VersUtf8(envois[0]->Texte), reponse.substr(0, reponse.find("\r\n\r\n") + 4));
    EXPECT_EQ(envois[0]->Statut, 200);
    const auto lignes = Journal->DuGenre(TypeGenreEvenementHttp::GEH_LigneEnteteLue);
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[0]->Texte, u"POST /poste HTTP/1.1");
    EXPECT_EQ(lignes[1]->Texte, u"X-Forwarded-For:   1.2.3.4");
    EXPECT_EQ(lignes[3]->Texte, u"");
    ASSERT_NE(lignes[0]->Connexion, nullptr);
    EXPECT_EQ(lignes[0]->Connexion, envois[0]->Connexion);
    // Recorded without the blanks after the colon.
    EXPECT_EQ(envois[0]->XForwardedFor, u"1.2.3.4");
    EXPECT_EQ(Journal->DuGenre(TypeGenreEvenementHttp::GEH_EnteteRequete).size(), 1u);
    ASSERT_EQ(Journal->DuGenre(TypeGenreEvenementHttp::GEH_DonneesRequete).size(), 1u);
    EXPECT_EQ(Journal->DuGenre(TypeGenreEvenementHttp::GEH_DonneesRequete)[0]->Corps, "abc");
  }
  // A second server on the same port: the failure is journaled, then raised.
  TMkServeurHttp second;
  second.Adresse = u"127.0.0.1";
  second.Port = IntToStr(Port);
  second.GestionnaireJournaux()->AjouterJournal(IPtr<IJournalHttp>(Journal.get()));
  EXPECT_THROW(second.Demarrer(), ESocketError);
  EXPECT_FALSE(second.Actif);
  Serveur->Arreter();
  EXPECT_FALSE(Serveur->Actif);
  const auto activations = Journal->DuGenre(TypeGenreEvenementHttp::GEH_Activation);
  ASSERT_EQ(activations.size(), 1u);
  EXPECT_EQ(activations[0]->Serveur, Serveur.get());
  const auto erreurs = Journal->DuGenre(TypeGenreEvenementHttp::GEH_ErreurActivation);
  ASSERT_EQ(erreurs.size(), 1u);
  EXPECT_EQ(erreurs[0]->Serveur, &second);
  EXPECT_NE(erreurs[0]->Texte.find(IntToStr(Port)), Chaine::npos);
  const auto arrets = Journal->DuGenre(TypeGenreEvenementHttp::GEH_Desativation);
  ASSERT_EQ(arrets.size(), 1u);
  EXPECT_EQ(arrets[0]->Serveur, Serveur.get());
  const auto ics = Journal->DuGenre(TypeGenreEvenementHttp::GEH_LogICS);
  ASSERT_FALSE(ics.empty());
  EXPECT_EQ(ics[0]->Texte, u"Écoute sur 127.0.0.1:" + IntToStr(Port));
}

TEST_F(MkServeurHttp, LimitesDeLaRequete) {
  RouteTexte(GRH_Post, u"/poste", u"ok");
  RouteTexte(GRH_Get, u"/a", u"a");
  Serveur->Limites.TailleMaxCorps = 1000;
  Serveur->Limites.NombreMaxLignesEntete = 20;
  Demarrer();
  std::string enTetes;
  for (int i = 0; i < 21; ++i) enTetes += "X-" + std::to_string(i) + ": v\r\n";
  const struct {
    std::string Requete;
    const char* Statut;
  } cas[] = {
      {"GET /" + std::string(9 * 1024, 'a') + " HTTP/1.1\r\n\r\n", "414 Request-URI Too Long"},
      {"GET /a HTTP/1.1\r\n" + enTetes + "\r\n", "431 Request Header Fields Too Large"},
      {"GET /a HTTP/1.1\r\nX: " + std::string(40000, 'b') + "\r\n\r\n", "431 Request Header Fields Too Large"},
      {"POST /poste HTTP/1.1\r\nContent-Length: 1001\r\n\r\n", "413 Request Entity Too Large"},
      {"POST /poste HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", "400 Bad Request"},
      {"POST /poste HTTP/1.1\r\nContent-Length: -1\r\n\r\n", "400 Bad Request"},
      {"POST /poste HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", "400 Bad Request"},
      {"POST /poste HTTP/1.1\r\nContent-Length: abc\r\n\r\n", "400 Bad Request"},
      {"POST /poste HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", "501 Not Implemented"},
      {std::string("GET /a\0b HTTP/1.1\r\n\r\n", 21), "400 Bad Request"},
      {"GET /a HTTP/1.1\r\nX: a\rb\r\n\r\n", "400 Bad Request"},
      {"PUT /a HTTP/1.1\r\nConnection: keep-alive\r\n\r\n", "501 Not Implemented"},
  };
  for (const auto& c : cas) VerifierRefus(c.Requete, c.Statut);
  // The next client is served.
  TClientHttpEssai client(Port);
  client.Envoyer("GET /a HTTP/1.1\r\n\r\n");
  EXPECT_NE(client.Reponse().find("200 OK"), std::string::npos);
}

// Head lines that two readers on the way could frame differently are
// refused, whatever the line says; chunked alone keeps its 501.
TEST_F(MkServeurHttp, CadrageStrictDeLEntete) {
  RouteTexte(GRH_Post, u"/poste", u"ok");
  RouteTexte(GRH_Get, u"/a", u"a");
  Demarrer();
  const struct {
    std::string Requete;
    const char* Statut;
  } cas[] = {
      {"POST /poste HTTP/1.1\r\nContent-Length : 3\r\n\r\nabc", "400 Bad Request"},
      {"POST /poste HTTP/1.1\r\nTransfer-Encoding : chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", "400 Bad Request"},
      {"GET /a HTTP/1.1\r\nX-Long: a\r\n b\r\n\r\n", "400 Bad Request"},
      {"GET /a HTTP/1.1\r\nX-Long: a\r\n\tb\r\n\r\n", "400 Bad Request"},
      {"GET /a HTTP/1.1\r\nSans deux points\r\n\r\n", "400 Bad Request"},
      {"GET /a HTTP/1.1\r\n: sans nom\r\n\r\n", "400 Bad Request"},
      {"GET /a HTTP/1.1\r\nX: a\rb\r\n\r\n", "400 Bad Request"},
      {std::string("GET /a HTTP/1.1\r\nX: a\0b\r\n\r\n", 27), "400 Bad Request"},
      {"POST /poste HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\nabc", "400 Bad Request"},
      {"POST /poste HTTP/1.1\r\nContent-Length: 3, 3\r\n\r\nabc", "400 Bad Request"},
      {"POST /poste HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\nabc", "400 Bad Request"},
      {"POST /poste HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", "400 Bad Request"},
      {"POST /poste HTTP/1.1\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
       "400 Bad Request"},
      {"POST /poste HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "400 Bad Request"},
      {"POST /poste HTTP/1.1\r\nTransfer-Encoding:  Chunked \r\n\r\n0\r\n\r\n", "501 Not Implemented"},
      {"GET /a HTTP/9.9\r\n\r\n", "505 HTTP Version not supported"},
      {"GET /a HTTP/2.0\r\nConnection: keep-alive\r\n\r\n", "505 HTTP Version not supported"},
      {"GET /a HTTP/1.2\r\n\r\n", "505 HTTP Version not supported"},
  };
  for (const auto& c : cas) {
    const std::string reponse = VerifierRefus(c.Requete, c.Statut);
    // The refusal speaks a version the client reads, never its own.
    EXPECT_EQ(reponse.substr(0, 9), "HTTP/1.1 ") << c.Requete.substr(0, 40);
  }
  TClientHttpEssai client(Port);
  client.Envoyer("GET /a HTTP/1.1\r\nX-Un:deux\r\nX-Trois:  quatre\r\n\r\n");
  EXPECT_NE(client.Reponse().find("200 OK"), std::string::npos);
}

// A request line whose version is not "HTTP/" then a digit, a dot and a
// digit (or a lone major digit, read as 1.0), or with words after it, is
// refused: its sender speaks something else, and a reader that guesses may
// split the head differently from a proxy in front.
TEST_F(MkServeurHttp, VersionMalFormee) {
  RouteTexte(GRH_Get, u"/a", u"a");
  Demarrer();
  const char* malFormees[] = {"HTTP/1.1x", "FOO/1.0",  "HTTP/11",  "HTTP/1.1 extra", "http/1.1",  "HTTP/1.",
                              "HTTP/1.10", "HTTP/x.y", "XHTTP/11", "HTTP/",          "HTTP/1.1/", "HTTP/+1.1"};
  for (const char* version : malFormees) {
    const std::string reponse =
        VerifierRefus(std::string("GET /a ") + version + "\r\nConnection: keep-alive\r\n\r\n", "400 Bad Request");
    EXPECT_EQ(reponse.substr(0, 9), "HTTP/1.1 ") << version;
  }
  const struct {
    const char* Ligne;
    const char* VersionReponse;
  } servies[] = {{"GET /a HTTP/1.1", "HTTP/1.1"}, {"GET /a HTTP/1.0", "HTTP/1.0"}, {"GET /a", "HTTP/1.0"},
                 {"GET /a HTTP/2", "HTTP/1.0"},    {"GET  /a   HTTP/1.1 ", "HTTP/1.1"}};
  for (const auto& c : servies) {
    TClientHttpEssai client(Port);
    client.Envoyer(std::string(c.Ligne) + "\r\n\r\n");
    const std::string reponse = client.Reponse();
    EXPECT_EQ(reponse.substr(0, reponse.find("\r\n")), std::string(c.VersionReponse) + " 200 OK") << c.Ligne;
  }
}

// Routes and the room for bodies: a body is refused from its head, before
// a byte of it is held.
TEST_F(MkServeurHttp, PlafondsDesCorps) {
  auto* formulaire = RouteTexte(GRH_Post, u"/formulaire", u"ok");
  formulaire->GenreCorps = TypeCorpsRequeteHttp::CRH_Formulaire;
  auto* fichier = RouteTexte(GRH_Post, u"/fichier", u"ok");
  fichier->GenreCorps = TypeCorpsRequeteHttp::CRH_Fichier;
  Serveur->Limites.TailleMaxCorpsFormulaire = 100;
  Serveur->Limites.TailleMaxCorpsFichier = 1000;
  Serveur->Limites.TailleMaxCorpsEnCours = 1500;
  Demarrer();
  const struct {
    const char* Chemin;
    int Taille;
    const char* Statut;
  } cas[] = {{"/formulaire", 100, "200 OK"},
             {"/formulaire", 101, "413 Request Entity Too Large"},
             {"/fichier", 1000, "200 OK"},
             {"/fichier", 1001, "413 Request Entity Too Large"}};
  for (const auto& c : cas) {
    TClientHttpEssai client(Port);
    client.Envoyer(std::string("POST ") + c.Chemin + " HTTP/1.1\r\nContent-Length: " + std::to_string(c.Taille) +
                   "\r\n\r\n");
    // The refusal comes before the body is sent.
    if (std::string(c.Statut) != "200 OK") {
      EXPECT_NE(client.Reponse().find(c.Statut), std::string::npos) << c.Chemin << " " << c.Taille;
      continue;
    }
    client.Envoyer(std::string(static_cast<size_t>(c.Taille), 'x'));
    EXPECT_NE(client.Reponse().find(c.Statut), std::string::npos) << c.Chemin << " " << c.Taille;
  }
  EXPECT_EQ(formulaire->Appels, 1);
  EXPECT_EQ(fichier->Appels, 1);

  // Two bodies whose heads came hold 1,800 bytes of room: the second does
  // not fit beside the first until the first is answered.
  TClientHttpEssai premier(Port);
  premier.Envoyer("POST /fichier HTTP/1.1\r\nContent-Length: 1000\r\n\r\nabc");
  ASSERT_TRUE(premier.Silencieux());
  EXPECT_EQ(Serveur->OctetsCorpsEnCours(), 1000);
  TClientHttpEssai second(Port);
  second.Envoyer("POST /fichier HTTP/1.1\r\nContent-Length: 800\r\n\r\n");
  const std::string refus = second.Reponse();
  EXPECT_NE(refus.find("503 Service Unavailable"), std::string::npos) << refus;
  EXPECT_NE(refus.find("\r\nRetry-After: 10\r\n"), std::string::npos) << refus;
  EXPECT_TRUE(second.AttendreFermeture());
  premier.Envoyer(std::string(997, 'y'));
  EXPECT_NE(premier.Reponse().find("200 OK"), std::string::npos);
  EXPECT_EQ(Serveur->OctetsCorpsEnCours(), 0);
  TClientHttpEssai troisieme(Port);
  troisieme.Envoyer("POST /fichier HTTP/1.1\r\nContent-Length: 800\r\n\r\n" + std::string(800, 'z'));
  EXPECT_NE(troisieme.Reponse().find("200 OK"), std::string::npos);
  // A client that goes with its body half sent gives its room back.
  {
    TClientHttpEssai parti(Port);
    parti.Envoyer("POST /fichier HTTP/1.1\r\nContent-Length: 900\r\n\r\nab");
    ASSERT_TRUE(parti.Silencieux());
    EXPECT_EQ(Serveur->OctetsCorpsEnCours(), 900);
  }
  TraiterMessagesJusqua([&] { return Serveur->OctetsCorpsEnCours() == 0; }, std::chrono::seconds(5));
  EXPECT_EQ(Serveur->OctetsCorpsEnCours(), 0);
}

// One client address holds at most its share of connections; the others
// are still served. Behind a trusted proxy the share is the forwarded
// client's.
TEST_F(MkServeurHttp, PlafondParClient) {
  RouteTexte(GRH_Get, u"/a", u"a");
  Serveur->Limites.NombreMaxConnexionsParAdresse = 2;
  Serveur->DefinirProxysDeConfiance(u"127.0.0.3");
  Demarrer();
  TClientHttpEssai premier(Port);
  TClientHttpEssai second(Port);
  ASSERT_TRUE(second.Silencieux());
  std::vector<std::unique_ptr<TClientHttpEssai>> refuses;
  for (int i = 0; i < 3; ++i) {
    refuses.push_back(std::make_unique<TClientHttpEssai>(Port));
    const std::string reponse = refuses.back()->Reponse();
    EXPECT_NE(reponse.find("503 Service Unavailable"), std::string::npos) << reponse;
    EXPECT_NE(reponse.find("\r\nRetry-After: 10\r\n"), std::string::npos) << reponse;
    EXPECT_TRUE(refuses.back()->AttendreFermeture());
  }
  EXPECT_EQ(LignesIcs(u"par ce client"), 1);
  EXPECT_EQ(Serveur->ConnexionsDuClient(u"127.0.0.1"), 2);

  TClientHttpEssai autre(Port, "127.0.0.2");
  autre.Envoyer("GET /a HTTP/1.1\r\n\r\n");
  EXPECT_NE(autre.Reponse().find("200 OK"), std::string::npos);

  // A freed place is taken again.
  premier.Envoyer("GET /a HTTP/1.1\r\n\r\n");
  EXPECT_NE(premier.Reponse().find("200 OK"), std::string::npos);
  EXPECT_TRUE(premier.AttendreFermeture());
  TClientHttpEssai suivant(Port);
  suivant.Envoyer("GET /a HTTP/1.1\r\n\r\n");
  EXPECT_NE(suivant.Reponse().find("200 OK"), std::string::npos);

  // Through the proxy: two requests of one forwarded client at once, a
  // third refused; another forwarded client served.
  const std::string requete = "GET /a HTTP/1.1\r\nConnection: keep-alive\r\nX-Forwarded-For: 10.1.1.1\r\n\r\n";
  TClientHttpEssai p1(Port, "127.0.0.3");
  TClientHttpEssai p2(Port, "127.0.0.3");
  TClientHttpEssai p3(Port, "127.0.0.3");
  p1.Envoyer("GET /a HTTP/1.1\r\nX-Forwarded-For: 10.1.1.1\r\n\r\n");
  EXPECT_NE(p1.Reponse().find("200 OK"), std::string::npos);
  TClientHttpEssai lent1(Port, "127.0.0.3");
  TClientHttpEssai lent2(Port, "127.0.0.3");
  // Each head names the client: held while their bodies are awaited.
  RouteTexte(GRH_Post, u"/p", u"p");
  lent1.Envoyer("POST /p HTTP/1.1\r\nX-Forwarded-For: 10.1.1.1\r\nContent-Length: 5\r\n\r\n");
  lent2.Envoyer("POST /p HTTP/1.1\r\nX-Forwarded-For: 10.1.1.1\r\nContent-Length: 5\r\n\r\n");
  ASSERT_TRUE(lent2.Silencieux());
  p2.Envoyer(requete);
  EXPECT_NE(p2.Reponse().find("503 Service Unavailable"), std::string::npos);
  p3.Envoyer("GET /a HTTP/1.1\r\nX-Forwarded-For: 10.2.2.2\r\n\r\n");
  EXPECT_NE(p3.Reponse().find("200 OK"), std::string::npos);
  lent1.Envoyer("12345");
  EXPECT_NE(lent1.Reponse().find("200 OK"), std::string::npos);
}

TEST_F(MkServeurHttp, DatesEnImfFixdate) {
  Route(GRH_Get, u"/date", [](TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
    AReponse.Corps = u"d";
    AReponse.LastModified = EncodeDate(1994, 11, 6) + EncodeTime(8, 49, 37, 0);
  });
  setenv("TZ", "UTC0", 1);
  tzset();
  Demarrer();
  TClientHttpEssai client(Port);
  client.Envoyer("GET /date HTTP/1.1\r\n\r\n");
  EXPECT_NE(client.Reponse().find("\r\nLast-Modified: Sun, 06 Nov 1994 08:49:37 GMT\r\n"), std::string::npos);
  unsetenv("TZ");
  tzset();
}

// The Date header follows the program's clock to the second: the same text
// within a second, the next one from its end on, in the time zone in force
// even when it changes within a second.
TEST_F(MkServeurHttp, DateDeLaReponseParSeconde) {
  Route(GRH_Get, u"/date", [](TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
    AReponse.Corps = u"d";
    AReponse.NonCachableEtendu();
  });
  setenv("TZ", "UTC0", 1);
  tzset();
  Demarrer();
  TClientHttpEssai client(Port);
  const TDateTime avantMinuit = EncodeDate(2024, 3, 10) + EncodeTime(23, 59, 59, 0);
  struct Cas {
    int32_t Millisecondes;
    const char* Fuseau;
    const char* Date;
    const char* Expiration;
  };
  const Cas cas[] = {
      {0, "UTC0", "Sun, 10 Mar 2024 23:59:59 GMT", "Mon, 01 Jan 2001 11:11:11 GMT"},
      {998, "UTC0", "Sun, 10 Mar 2024 23:59:59 GMT", "Mon, 01 Jan 2001 11:11:11 GMT"},
      {1000, "UTC0", "Mon, 11 Mar 2024 00:00:00 GMT", "Mon, 01 Jan 2001 11:11:11 GMT"},
      {1001, "UTC0", "Mon, 11 Mar 2024 00:00:00 GMT", "Mon, 01 Jan 2001 11:11:11 GMT"},
      // Paris, an hour ahead in winter: the same clock, another instant.
      {1001, "CET-1CEST,M3.5.0,M10.5.0/3", "Sun, 10 Mar 2024 23:00:00 GMT", "Mon, 01 Jan 2001 10:11:11 GMT"},
      {1001, "UTC0", "Mon, 11 Mar 2024 00:00:00 GMT", "Mon, 01 Jan 2001 11:11:11 GMT"},
  };
  for (const Cas& c : cas) {
    setenv("TZ", c.Fuseau, 1);
    tzset();
    FixerHorloge(avantMinuit + c.Millisecondes / 86400000.0);
    client.Envoyer("GET /date HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
    const std::string reponse = client.Reponse();
    EXPECT_NE(reponse.find(std::string("\r\nDate: ") + c.Date + "\r\n"), std::string::npos)
        << c.Millisecondes << reponse;
    EXPECT_NE(reponse.find(std::string("\r\nExpires: ") + c.Expiration + "\r\n"), std::string::npos) << reponse;
  }
  unsetenv("TZ");
  tzset();
}

// Time is the program's clock and the timers' simulated clock, both moved
// by the test.
class MkServeurHttpDelais : public MkServeurHttp {
 protected:
  void SetUp() override {
    Instant = EncodeDate(2024, 5, 6) + EncodeTime(10, 0, 0, 0);
    FixerHorloge(Instant);
    InstallerHorlogeMinuteries(&Horloge);
    Creer();
  }
  void TearDown() override {
    Serveur.reset();
    InstallerHorlogeMinuteries(nullptr);
    LibererHorloge();
  }
  void Avancer(int ASecondes) {
    Instant += ASecondes / 86400.0;
    FixerHorloge(Instant);
    Horloge.Avancer(std::chrono::seconds(ASecondes));
  }
  THorlogeMinuteriesSimulee Horloge;
  TDateTime Instant = 0;
};

TEST_F(MkServeurHttpDelais, BalayageDesConnexionsInactives) {
  RouteTexte(GRH_Get, u"/a", u"a");
  Serveur->Limites.DelaiEntete = 100000;
  Serveur->Limites.DelaiMaintien = 100000;
  Demarrer();
  TClientHttpEssai muet(Port);
  TClientHttpEssai actif(Port);
  ASSERT_TRUE(actif.Silencieux());
  ASSERT_EQ(Serveur->NombreConnexions(), 2u);
  actif.Envoyer("GET /a HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
  Avancer(1);
  EXPECT_NE(actif.Reponse().find("200 OK"), std::string::npos);
  // 62 s later a client connects: the sweep closes the one that never did
  // anything, not the one that answered a request.
  Avancer(61);
  TClientHttpEssai troisieme(Port);
  EXPECT_TRUE(muet.AttendreFermeture());
  EXPECT_TRUE(actif.Silencieux());
  // 5 s later another client: no sweep (less than 20 s since the last).
  Avancer(240);
  TClientHttpEssai quatrieme(Port);
  ASSERT_TRUE(quatrieme.Silencieux());
  Avancer(5);
  TClientHttpEssai cinquieme(Port);
  EXPECT_TRUE(actif.Silencieux());
  // 21 s after the last sweep: the connection idle for over 301 s goes.
  Avancer(16);
  TClientHttpEssai sixieme(Port);
  EXPECT_TRUE(actif.AttendreFermeture());
}

TEST_F(MkServeurHttpDelais, DelaisDEnteteDeCorpsEtDeMaintien) {
  RouteTexte(GRH_Get, u"/a", u"a");
  RouteTexte(GRH_Post, u"/poste", u"ok");
  Serveur->Limites.DelaiEntete = 10;
  Serveur->Limites.DelaiCorps = 10;
  Serveur->Limites.DelaiMaintien = 5;
  Demarrer();
  TClientHttpEssai entete(Port);
  TClientHttpEssai corps(Port);
  TClientHttpEssai maintien(Port);
  entete.Envoyer("GET /a HTTP/1.1\r\nX: ");
  corps.Envoyer("POST /poste HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc");
  maintien.Envoyer("GET /a HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
  EXPECT_NE(maintien.Reponse().find("200 OK"), std::string::npos);
  ASSERT_TRUE(entete.Silencieux());
  for (int i = 0; i < 4; ++i) {
    Avancer(2);
    // A body that goes on arriving keeps its connection.
    corps.Envoyer("d");
    ASSERT_TRUE(corps.Silencieux());
  }
  EXPECT_TRUE(maintien.AttendreFermeture());
  EXPECT_TRUE(entete.Silencieux());
  Avancer(3);
  EXPECT_TRUE(entete.AttendreFermeture());
  EXPECT_TRUE(corps.Silencieux());
  Avancer(11);
  EXPECT_TRUE(corps.AttendreFermeture());
  EXPECT_GT(LignesIcs(u"délai"), 0);
}

TEST_F(MkServeurHttpDelais, DateActiviteRafraichie) {
  std::vector<TDateTime> vues;
  Route(GRH_Post, u"/poste", [&](TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp&) {
    vues.push_back(AConnexion.DateActivite);
  });
  Demarrer();
  TClientHttpEssai client(Port);
  ASSERT_TRUE(client.Silencieux());
  const TDateTime creation = Instant;
  Avancer(3);
  client.Envoyer("POST /poste HTTP/1.1\r\nConnection: keep-alive\r\nContent-Length: 2\r\n\r\n");
  ASSERT_TRUE(client.Silencieux());
  const TDateTime ligne = Instant;
  Avancer(4);
  client.Envoyer("ab");
  EXPECT_NE(client.Reponse().find("200 OK"), std::string::npos);
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_GT(ligne, creation);
  EXPECT_EQ(vues[0], Instant);
  const auto lignes = Journal->DuGenre(TypeGenreEvenementHttp::GEH_Reponse);
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0]->DateActivite, Instant);
}

// A request sent too slowly, or over its whole deadline, is closed even
// while each piece comes within the delay between pieces.
TEST_F(MkServeurHttpDelais, DebitMinimumEtDelaiDeLaRequete) {
  RouteTexte(GRH_Get, u"/a", u"a");
  RouteTexte(GRH_Post, u"/poste", u"ok");
  Serveur->Limites.DelaiEntete = 1000;
  Serveur->Limites.DelaiCorps = 1000;
  Serveur->Limites.DebitMinimum = 10;
  Serveur->Limites.DelaiAvantDebitMinimum = 5;
  Serveur->Limites.DelaiRequete = 100;
  Demarrer();
  TClientHttpEssai corps(Port);
  TClientHttpEssai entete(Port);
  corps.Envoyer("POST /poste HTTP/1.1\r\nContent-Length: 100000\r\n\r\n");
  entete.Envoyer("GET /a HTTP/1.1\r\n");
  ASSERT_TRUE(entete.Silencieux());
  // 20 s: 52 and 17 bytes where 150 were due, a byte every 2 s meanwhile.
  for (int i = 0; i < 10; ++i) {
    Avancer(2);
    corps.Envoyer("x");
    entete.Envoyer("X");
  }
  EXPECT_TRUE(corps.AttendreFermeture());
  EXPECT_TRUE(entete.AttendreFermeture());
  EXPECT_GT(LignesIcs(u"débit minimum"), 0);
  // A client fast enough, but never done, meets the whole deadline.
  Serveur->Limites.DebitMinimum = 0;
  TClientHttpEssai fleuve(Port);
  fleuve.Envoyer("POST /poste HTTP/1.1\r\nContent-Length: 50000000\r\n\r\n");
  ASSERT_TRUE(fleuve.Silencieux());
  for (int i = 0; i < 9; ++i) {
    Avancer(10);
    fleuve.Envoyer(std::string(1000, 'f'));
    ASSERT_TRUE(fleuve.Silencieux()) << i;
  }
  Avancer(11);
  EXPECT_TRUE(fleuve.AttendreFermeture());
  // A connection kept between two requests is not a slow request.
  TClientHttpEssai garde(Port);
  garde.Envoyer("GET /a HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
  EXPECT_NE(garde.Reponse().find("200 OK"), std::string::npos);
  Avancer(25);
  ASSERT_TRUE(garde.Silencieux());
  garde.Envoyer("GET /a HTTP/1.1\r\n\r\n");
  EXPECT_NE(garde.Reponse().find("200 OK"), std::string::npos);
}

// A client that does not read its answer keeps neither its connection nor
// the answer's memory.
TEST_F(MkServeurHttpDelais, LecteurLent) {
  RouteTexte(GRH_Get, u"/gros", Chaine(8 * 1024 * 1024, u'g'));
  Serveur->GestionnaireCompresseurs()->FActif = false;
  Serveur->Limites.DelaiMaintien = 100000;
  Serveur->Limites.DebitMinimum = 1000000;
  Serveur->Limites.DelaiAvantDebitMinimum = 30;
  Demarrer();
  // A raw socket that asks and never reads, with a small window.
  const int lecteur = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(lecteur, 0);
  const int petit = 4096;
  ::setsockopt(lecteur, SOL_SOCKET, SO_RCVBUF, &petit, sizeof(petit));
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(Port);
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(lecteur, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);
  const std::string requete = "GET /gros HTTP/1.1\r\nConnection: keep-alive\r\n\r\n";
  ASSERT_EQ(::send(lecteur, requete.data(), requete.size(), MSG_NOSIGNAL), static_cast<ssize_t>(requete.size()));
  const auto attendre = [&](size_t ANombre) {
    TraiterMessagesJusqua([&] { return Serveur->NombreConnexions() == ANombre; }, std::chrono::seconds(5));
    return Serveur->NombreConnexions();
  };
  TraiterMessagesJusqua([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(Serveur->NombreConnexions(), 1u);
  Avancer(20);
  TraiterMessagesJusqua([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(Serveur->NombreConnexions(), 1u);
  // 40 s: far fewer bytes taken than the pace asks.
  Avancer(20);
  EXPECT_EQ(attendre(0), 0u);
  ::close(lecteur);
}

// The idle sweep runs on the server's timer: no new client is needed.
TEST_F(MkServeurHttpDelais, BalayageSurMinuterie) {
  Serveur->Limites.DelaiEntete = 100000;
  Demarrer();
  TClientHttpEssai muet(Port);
  ASSERT_TRUE(muet.Silencieux());
  Avancer(30);
  EXPECT_TRUE(muet.Silencieux());
  Avancer(33);
  EXPECT_TRUE(muet.AttendreFermeture());
}

TEST_F(MkServeurHttpDelais, PlafondDesConnexions) {
  RouteTexte(GRH_Get, u"/a", u"a");
  Serveur->Limites.NombreMaxConnexions = 2;
  Demarrer();
  TClientHttpEssai premier(Port);
  TClientHttpEssai second(Port);
  ASSERT_TRUE(second.Silencieux());
  TClientHttpEssai refuse(Port);
  EXPECT_NE(refuse.Reponse().find("503 Service Unavailable"), std::string::npos);
  EXPECT_TRUE(refuse.AttendreFermeture());
  premier.Envoyer("GET /a HTTP/1.1\r\n\r\n");
  EXPECT_NE(premier.Reponse().find("200 OK"), std::string::npos);
  EXPECT_TRUE(premier.AttendreFermeture());
  TClientHttpEssai suivant(Port);
  suivant.Envoyer("GET /a HTTP/1.1\r\n\r\n");
  EXPECT_NE(suivant.Reponse().find("200 OK"), std::string::npos);
}

// Connections at the cap: what a few addresses holding idle connections,
// reopened as they close, did to every other client.
class MkServeurHttpPlafond : public MkServeurHttpDelais {
 protected:
  void SetUp() override {
    MkServeurHttpDelais::SetUp();
    RouteTexte(GRH_Get, u"/a", u"a");
    // Nothing closes a connection during the test but the cap.
    Serveur->Limites.DelaiEntete = 100000;
    Serveur->Limites.DelaiCorps = 100000;
    Serveur->Limites.DelaiMaintien = 100000;
    Serveur->Limites.DelaiRequete = 100000;
    Serveur->Limites.DebitMinimum = 0;
  }
  // A client of ASource, once the server holds its connection; a second
  // later.
  std::unique_ptr<TClientHttpEssai> Ouvrir(const char* ASource) {
    const size_t avant = Serveur->NombreConnexions();
    auto client = std::make_unique<TClientHttpEssai>(Port, ASource);
    TraiterMessagesJusqua([&] { return Serveur->NombreConnexions() == avant + 1; }, std::chrono::seconds(5));
    EXPECT_EQ(Serveur->NombreConnexions(), avant + 1) << ASource;
    Avancer(1);
    return client;
  }
  // Every client gone: the server gives back every descriptor it took.
  void AttendreDescripteurs(const std::set<std::string>& AAvant) {
    TraiterMessagesJusqua([&] { return Serveur->NombreConnexions() == 0 && NouveauxDescripteursEssai(AAvant) == 0; },
                          std::chrono::seconds(5));
    EXPECT_EQ(Serveur->NombreConnexions(), 0u);
    EXPECT_EQ(NouveauxDescripteursEssai(AAvant), 0u);
  }
  static void Ferme(TClientHttpEssai& AClient, const char* ANom) { EXPECT_TRUE(AClient.AttendreFermeture()) << ANom; }
  static void Tenu(TClientHttpEssai& AClient, const char* ANom) { EXPECT_TRUE(AClient.Silencieux()) << ANom; }
};

// The address holding the most connections gives up the one idle for the
// longest, and the newcomer is served; the greedy address reconnecting is
// refused rather than taking a place back from the others.
TEST_F(MkServeurHttpPlafond, LAdresseLaPlusGourmandeCede) {
  Serveur->Limites.NombreMaxConnexions = 12;
  Demarrer();
  const std::set<std::string> descripteurs = DescripteursOuvertsEssai();
  {
    // 127.0.0.2 holds five: the first one has a head on its way, the
    // second has just been answered; 127.0.0.3 holds four, 127.0.0.4 three.
    std::vector<std::unique_ptr<TClientHttpEssai>> gourmand, moyen, petit;
    for (int i = 0; i < 5; ++i) gourmand.push_back(Ouvrir("127.0.0.2"));
    for (int i = 0; i < 4; ++i) moyen.push_back(Ouvrir("127.0.0.3"));
    for (int i = 0; i < 3; ++i) petit.push_back(Ouvrir("127.0.0.4"));
    gourmand[0]->Envoyer("GET /a HTTP/1.1\r\nX-A: b\r\n");
    gourmand[1]->Envoyer("GET /a HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
    EXPECT_NE(gourmand[1]->Reponse().find("200 OK"), std::string::npos);
    ASSERT_EQ(Serveur->NombreConnexions(), 12u);

    TClientHttpEssai nouveau(Port, "127.0.0.5");
    nouveau.Envoyer("GET /a HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
    EXPECT_NE(nouveau.Reponse().find("200 OK"), std::string::npos);
    // The third of 127.0.0.2 had waited the longest.
    Ferme(*gourmand[2], "troisieme du gourmand");
    for (size_t i : {0u, 1u, 3u, 4u}) Tenu(*gourmand[i], "gourmand");
    for (auto& client : moyen) Tenu(*client, "moyen");
    for (auto& client : petit) Tenu(*client, "petit");
    EXPECT_EQ(Serveur->NombreConnexions(), 12u);

    // 127.0.0.2 (four now, as 127.0.0.3) reopens: nobody holds two more
    // than it, it is refused.
    TClientHttpEssai retour(Port, "127.0.0.2");
    EXPECT_NE(retour.Reponse().find("503 Service Unavailable"), std::string::npos);
    EXPECT_TRUE(retour.AttendreFermeture());
    for (size_t i : {0u, 1u, 3u, 4u}) Tenu(*gourmand[i], "gourmand apres refus");
    nouveau.Envoyer("GET /a HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
    EXPECT_NE(nouveau.Reponse().find("200 OK"), std::string::npos);

    // Another newcomer: of the two addresses holding four, the one whose
    // idle connection waited the longest gives it up.
    TClientHttpEssai second(Port, "127.0.0.6");
    second.Envoyer("GET /a HTTP/1.1\r\n\r\n");
    EXPECT_NE(second.Reponse().find("200 OK"), std::string::npos);
    Ferme(*gourmand[3], "quatrieme du gourmand");
    for (auto& client : moyen) Tenu(*client, "moyen apres le second");
    // The head on its way was never cut.
    gourmand[0]->Envoyer("\r\n");
    EXPECT_NE(gourmand[0]->Reponse().find("200 OK"), std::string::npos);
    // Said once each within the minute.
    EXPECT_EQ(LignesIcs(u"sa place donnée au client 127.0.0.5"), 1);
    EXPECT_EQ(LignesIcs(u"sa place donnée"), 1);
    EXPECT_EQ(LignesIcs(u"refusé : 12 connexions ouvertes, le maximum autorisé"), 1);
  }
  AttendreDescripteurs(descripteurs);
}

// A connection whose request is on its way (a head, a body, a handler
// running the main loop) never gives way; once answered and idle, it does.
TEST_F(MkServeurHttpPlafond, UneRequeteEnCoursNEstJamaisFermee) {
  RouteTexte(GRH_Post, u"/poste", u"ok");
  std::string reponseDuNouveau;
  Route(GRH_Get, u"/long", [&](TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
    // A client comes while this handler runs the main loop.
    TClientHttpEssai nouveau(Port, "127.0.0.9");
    reponseDuNouveau = nouveau.Reponse();
    AReponse.Corps = u"long";
  });
  Serveur->Limites.NombreMaxConnexions = 4;
  Demarrer();
  const std::set<std::string> descripteurs = DescripteursOuvertsEssai();
  {
    auto entete = Ouvrir("127.0.0.2");
    auto corps = Ouvrir("127.0.0.2");
    auto attente = Ouvrir("127.0.0.2");
    auto long_ = Ouvrir("127.0.0.2");
    entete->Envoyer("GET /a HTTP/1.1\r\nX-A: b\r\n");
    corps->Envoyer("POST /poste HTTP/1.1\r\nContent-Length: 5\r\n\r\nab");
    attente->Envoyer("G");
    ASSERT_TRUE(attente->Silencieux());
    long_->Envoyer("GET /long HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
    EXPECT_NE(long_->Reponse().find("200 OK"), std::string::npos);
    EXPECT_NE(reponseDuNouveau.find("503 Service Unavailable"), std::string::npos) << reponseDuNouveau;
    Tenu(*entete, "entete");
    Tenu(*corps, "corps");
    Tenu(*attente, "un octet");
    // Answered, the long one waits for its next request: it gives way.
    TClientHttpEssai suivant(Port, "127.0.0.9");
    suivant.Envoyer("GET /a HTTP/1.1\r\n\r\n");
    EXPECT_NE(suivant.Reponse().find("200 OK"), std::string::npos);
    Ferme(*long_, "long");
    entete->Envoyer("\r\n");
    EXPECT_NE(entete->Reponse().find("200 OK"), std::string::npos);
    corps->Envoyer("cde");
    EXPECT_NE(corps->Reponse().find("200 OK"), std::string::npos);
    attente->Envoyer("ET /a HTTP/1.1\r\n\r\n");
    EXPECT_NE(attente->Reponse().find("200 OK"), std::string::npos);
  }
  AttendreDescripteurs(descripteurs);
}

// A flood of clients at the cap writes one line, then one line a minute
// with the count of the refusals since the line before; quiet again, the
// next refusal is said at once.
TEST_F(MkServeurHttpPlafond, RefusJournalisesUneFoisParIntervalle) {
  Serveur->Limites.NombreMaxConnexions = 2;
  Demarrer();
  const std::set<std::string> descripteurs = DescripteursOuvertsEssai();
  const auto refuser = [&](int ANombre) {
    for (int i = 0; i < ANombre; ++i) {
      TClientHttpEssai refuse(Port, "127.0.0.3");
      EXPECT_NE(refuse.Reponse().find("503 Service Unavailable"), std::string::npos) << i;
      EXPECT_TRUE(refuse.AttendreFermeture()) << i;
    }
  };
  const ChaineVue refus = u"refusé : 2 connexions ouvertes, le maximum autorisé";
  const auto attendreLignes = [&](ChaineVue AMotif, int ANombre) {
    TraiterMessagesJusqua([&] { return LignesIcs(AMotif) >= ANombre; }, std::chrono::seconds(5));
    return LignesIcs(AMotif);
  };
  {
    auto premier = Ouvrir("127.0.0.2");
    auto second = Ouvrir("127.0.0.2");
    // Heads on their way: neither gives way.
    premier->Envoyer("GET /a HTTP/1.1\r\n");
    second->Envoyer("GET /a HTTP/1.1\r\n");
    ASSERT_TRUE(second->Silencieux());
    refuser(40);
    EXPECT_EQ(LignesIcs(refus), 1);
    EXPECT_EQ(LignesIcs(u"refus de plus"), 0);
    Avancer(61);
    EXPECT_EQ(attendreLignes(u"Clients refusés : 39 refus de plus depuis la ligne précédente", 1), 1);
    // Still within the minute of that line: counted.
    refuser(1);
    EXPECT_EQ(LignesIcs(refus), 1);
    Avancer(61);
    EXPECT_EQ(attendreLignes(u"Clients refusés : 1 refus de plus", 1), 1);
    // A quiet minute, then a refusal: said at once.
    Avancer(61);
    refuser(1);
    EXPECT_EQ(LignesIcs(refus), 2);
    EXPECT_EQ(LignesIcs(u"refus de plus"), 2);
    Tenu(*premier, "premier");
    Tenu(*second, "second");
  }
  AttendreDescripteurs(descripteurs);
}

}  // namespace MkServeurHttpTest
