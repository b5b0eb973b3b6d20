#include "platform/RequetesHttp.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cstdlib>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/tests/ServeurHttpEssai.h"

namespace RequetesHttpTest {

namespace {

struct Recepteur : IRecepteurHttp {
  void DonneesRecues(const uint8_t* AOctets, size_t ATaille) override {
    std::lock_guard<std::mutex> verrou(FVerrou);
    FCorps.append(reinterpret_cast<const char*>(AOctets), ATaille);
    FThreadDonnees = std::this_thread::get_id();
  }
  void EchangeTermine() noexcept override { Finir(true, {}); }
  void EchangeEchoue(const TResultatAsynchroneHttp& AResultat) noexcept override { Finir(false, AResultat); }
  void Finir(bool ASucces, TResultatAsynchroneHttp AResultat) {
    std::lock_guard<std::mutex> verrou(FVerrou);
    FFini = true;
    FSucces = ASucces;
    FResultat = AResultat;
    FThreadFin = std::this_thread::get_id();
    FCondition.notify_all();
  }
  void AttendreFin() {
    std::unique_lock<std::mutex> verrou(FVerrou);
    FCondition.wait(verrou, [this] { return FFini; });
  }

  std::mutex FVerrou;
  std::condition_variable FCondition;
  std::string FCorps;
  bool FFini = false;
  bool FSucces = false;
  TResultatAsynchroneHttp FResultat;
  std::thread::id FThreadDonnees;
  std::thread::id FThreadFin;
};

// A session, a connection and a request, closed in the right order.
struct Echange {
  Echange(bool AAsynchrone, uint16_t APort, const char16_t* AVerbe, const char16_t* AChemin, bool ASecurise = false) {
    FSession = OuvrirSessionHttp(u"essai", AAsynchrone);
    FConnexion = ConnecterHttp(FSession, u"127.0.0.1", APort);
    FRequete = OuvrirRequeteHttp(FConnexion, AVerbe, AChemin, ASecurise);
  }
  ~Echange() {
    FermerRequeteHttp(FRequete);
    FermerConnexionHttp(FConnexion);
    FermerSessionHttp(FSession);
  }
  bool Envoyer(const std::string& ACorps, ChaineVue AEntetes) {
    return EnvoyerRequeteHttp(FRequete, reinterpret_cast<const uint8_t*>(ACorps.data()), ACorps.size(), AEntetes,
                              &FRecepteur);
  }
  Chaine Entete(uint32_t ANiveau) {
    Chaine valeur;
    LireEnteteHttp(FRequete, ANiveau, valeur, 500);
    return valeur;
  }

  TSessionHttp* FSession;
  TConnexionHttp* FConnexion;
  TRequeteSystemeHttp* FRequete;
  Recepteur FRecepteur;
};

TEST(RequetesHttp, GetSynchroneCorpsEtEntetes) {
  TServeurHttpEssai serveur([](const TRequeteRecue&) {
    return TServeurHttpEssai::Reponse(404, "Not Found", "absent", "Content-Type: text/plain\r\nX-Autre: 1\r\n");
  });
  Echange e(false, serveur.Port(), u"GET", u"/dossier/a b/é?q=1");
  ASSERT_TRUE(e.Envoyer("", u""));
  EXPECT_EQ(e.FRecepteur.FCorps, "absent");
  EXPECT_EQ(e.FRecepteur.FThreadDonnees, std::this_thread::get_id());
  EXPECT_FALSE(e.FRecepteur.FFini);
  EXPECT_EQ(e.Entete(kNiveauEnteteCodeStatut), u"404");
  EXPECT_EQ(e.Entete(kNiveauEnteteTexteStatut), u"Not Found");
  EXPECT_EQ(e.Entete(kNiveauEnteteVersion), u"HTTP/1.1");
  EXPECT_EQ(e.Entete(1), u"text/plain");
  EXPECT_EQ(e.Entete(5), u"6");
  EXPECT_EQ(e.Entete(kNiveauEntetesBruts),
            u"HTTP/1.1 404 Not Found\r\nContent-Length: 6\r\nConnection: close\r\nContent-Type: text/plain\r\n"
            u"X-Autre: 1\r\n\r\n");
  Chaine valeur = u"x";
  EXPECT_FALSE(LireEnteteHttp(e.FRequete, 33, valeur, 500));
  EXPECT_EQ(DerniereErreurHttp(), kErreurHttpEnteteAbsent);
  EXPECT_EQ(valeur, u"");
  const auto requetes = serveur.Requetes();
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_EQ(requetes[0].Methode, "GET");
  EXPECT_EQ(requetes[0].Chemin, "/dossier/a%20b/%C3%A9?q=1");
  EXPECT_EQ(requetes[0].Entete("User-Agent"), "essai");
  EXPECT_EQ(requetes[0].Entete("Host"), "127.0.0.1:" + std::to_string(serveur.Port()));
}

TEST(RequetesHttp, PostAvecEntetesDeLAppelantSeulement) {
  TServeurHttpEssai serveur([](const TRequeteRecue& ARequete) {
    return TServeurHttpEssai::Reponse(200, "OK", "recu:" + ARequete.Corps);
  });
  Echange e(false, serveur.Port(), u"POST", u"service");
  const std::string corps(3000, 'c');
  ASSERT_TRUE(e.Envoyer(corps, u"SOAPAction: \"#GetSLT\"\r\nContent-Type: text/xml; charset=\"utf-8\"\r\n"));
  EXPECT_EQ(e.FRecepteur.FCorps, "recu:" + corps);
  const auto requete = serveur.Requetes().at(0);
  EXPECT_EQ(requete.Chemin, "/service");
  EXPECT_EQ(requete.Entete("SOAPAction"), "\"#GetSLT\"");
  EXPECT_EQ(requete.Entete("Content-Type"), "text/xml; charset=\"utf-8\"");
  EXPECT_EQ(requete.Entete("Content-Length"), "3000");
  EXPECT_FALSE(requete.AEntete("Expect"));

  Echange sansType(false, serveur.Port(), u"PUT", u"/p");
  ASSERT_TRUE(sansType.Envoyer("x", u""));
  const auto put = serveur.Requetes().at(1);
  EXPECT_EQ(put.Methode, "PUT");
  EXPECT_EQ(put.Corps, "x");
  EXPECT_FALSE(put.AEntete("Content-Type"));
}

TEST(RequetesHttp, RedirectionSuivieEtCookiesDeSession) {
  TServeurHttpEssai serveur([](const TRequeteRecue& ARequete) {
    if (ARequete.Chemin == "/depart")
      return TServeurHttpEssai::Reponse(302, "Found", "", "Location: /arrivee\r\nSet-Cookie: jeton=abc; Path=/\r\n");
    return TServeurHttpEssai::Reponse(200, "OK", "arrive, cookie " + ARequete.Entete("Cookie"));
  });
  TSessionHttp* session = OuvrirSessionHttp(u"essai", false);
  TConnexionHttp* connexion = ConnecterHttp(session, u"127.0.0.1", serveur.Port());
  TRequeteSystemeHttp* premiere = OuvrirRequeteHttp(connexion, u"GET", u"/depart", false);
  Recepteur recepteur;
  ASSERT_TRUE(EnvoyerRequeteHttp(premiere, nullptr, 0, u"", &recepteur));
  EXPECT_EQ(recepteur.FCorps, "arrive, cookie jeton=abc");
  Chaine statut;
  EXPECT_TRUE(LireEnteteHttp(premiere, kNiveauEnteteCodeStatut, statut, 500));
  EXPECT_EQ(statut, u"200");
  // The session keeps the cookie for the next request.
  TRequeteSystemeHttp* seconde = OuvrirRequeteHttp(connexion, u"GET", u"/autre", false);
  Recepteur recepteur2;
  ASSERT_TRUE(EnvoyerRequeteHttp(seconde, nullptr, 0, u"", &recepteur2));
  EXPECT_EQ(recepteur2.FCorps, "arrive, cookie jeton=abc");
  FermerRequeteHttp(seconde);
  FermerRequeteHttp(premiere);
  FermerConnexionHttp(connexion);
  FermerSessionHttp(session);
}

TEST(RequetesHttp, ReponseVideEtIncomplete) {
  TServeurHttpEssai serveur([](const TRequeteRecue& ARequete) {
    if (ARequete.Chemin == "/vide") return TServeurHttpEssai::Reponse(204, "No Content", "");
    return std::string("HTTP/1.1 200 OK\r\nContent-Length: 10\r\nConnection: close\r\n\r\nabc");
  });
  Echange vide(false, serveur.Port(), u"GET", u"/vide");
  ASSERT_TRUE(vide.Envoyer("", u""));
  EXPECT_EQ(vide.FRecepteur.FCorps, "");
  Echange incomplete(false, serveur.Port(), u"GET", u"/court");
  EXPECT_FALSE(incomplete.Envoyer("", u""));
  EXPECT_EQ(DerniereErreurHttp(), kErreurHttpReponseIncomplete);
}

TEST(RequetesHttp, RefusAvantEnvoi) {
  TServeurHttpEssai serveur([](const TRequeteRecue&) { return TServeurHttpEssai::Reponse(200, "OK", ""); });
  TSessionHttp* session = OuvrirSessionHttp(u"essai", false);
  TConnexionHttp* connexion = ConnecterHttp(session, u"127.0.0.1", serveur.Port());
  EXPECT_EQ(OuvrirRequeteHttp(connexion, u"GET\r\nX: 1", u"/", false), nullptr);
  EXPECT_EQ(DerniereErreurHttp(), kErreurHttpParametreIncorrect);
  EXPECT_EQ(ConnecterHttp(session, u"", 80), nullptr);
  EXPECT_EQ(DerniereErreurHttp(), kErreurHttpUrlIncorrecte);
  FermerConnexionHttp(connexion);
  FermerSessionHttp(session);

  Echange e(false, serveur.Port(), u"GET", u"/");
  EXPECT_FALSE(e.Envoyer("", u"Correct: 1\r\nligne sans deux-points"));
  EXPECT_EQ(DerniereErreurHttp(), kErreurHttpEnteteIncorrect);
  EXPECT_FALSE(e.Envoyer("", u""));
  EXPECT_EQ(DerniereErreurHttp(), kErreurHttpEtatIncorrect);
  EXPECT_TRUE(serveur.Requetes().empty());
}

TEST(RequetesHttp, ConnexionImpossible) {
  Echange e(false, TServeurHttpEssai::PortFerme(), u"GET", u"/");
  EXPECT_FALSE(e.Envoyer("", u""));
  EXPECT_EQ(DerniereErreurHttp(), kErreurHttpConnexionImpossible);
}

TEST(RequetesHttp, EnteteLimiteALaCapacite) {
  TServeurHttpEssai serveur([](const TRequeteRecue& ARequete) {
    const size_t n = ARequete.Chemin == "/499" ? 499 : 500;
    return TServeurHttpEssai::Reponse(200, "OK", "", "Location: " + std::string(n, 'l') + "\r\n");
  });
  for (const char16_t* chemin : {u"/499", u"/500"}) {
    Echange e(false, serveur.Port(), u"GET", chemin);
    ASSERT_TRUE(e.Envoyer("", u""));
    Chaine valeur;
    const bool lu = LireEnteteHttp(e.FRequete, 33, valeur, 500);
    if (Chaine(chemin) == u"/499") {
      EXPECT_TRUE(lu);
      EXPECT_EQ(valeur.size(), 499u);
    } else {
      EXPECT_FALSE(lu);
      EXPECT_EQ(DerniereErreurHttp(), kErreurHttpTamponInsuffisant);
    }
  }
}

TEST(RequetesHttp, AsynchroneSurUnThreadDeTravail) {
  TServeurHttpEssai serveur([](const TRequeteRecue&) { return TServeurHttpEssai::Reponse(200, "OK", "bonjour"); });
  Echange e(true, serveur.Port(), u"GET", u"/a");
  ASSERT_TRUE(e.Envoyer("", u""));
  e.FRecepteur.AttendreFin();
  EXPECT_TRUE(e.FRecepteur.FSucces);
  EXPECT_EQ(e.FRecepteur.FCorps, "bonjour");
  EXPECT_NE(e.FRecepteur.FThreadFin, std::this_thread::get_id());
  EXPECT_EQ(e.Entete(kNiveauEnteteCodeStatut), u"200");
}

TEST(RequetesHttp, AsynchroneEnEchec) {
  Echange e(true, TServeurHttpEssai::PortFerme(), u"GET", u"/a");
  ASSERT_TRUE(e.Envoyer("", u""));
  e.FRecepteur.AttendreFin();
  EXPECT_FALSE(e.FRecepteur.FSucces);
  EXPECT_EQ(e.FRecepteur.FResultat.dwResult, kEtapeHttpEnvoiRequete);
  EXPECT_EQ(e.FRecepteur.FResultat.dwError, kErreurHttpConnexionImpossible);
}

TEST(RequetesHttp, FermerAbandonneLEchangeEnCours) {
  std::mutex verrou;
  std::condition_variable condition;
  bool recue = false;
  TServeurHttpEssai serveur([&](const TRequeteRecue& ARequete) {
    {
      std::lock_guard<std::mutex> v(verrou);
      recue = true;
      condition.notify_all();
    }
    // Holds the answer until the client gives up.
    char octet;
    while (::recv(ARequete.Socket, &octet, 1, 0) > 0) {
    }
    return std::string();
  });
  auto e = std::make_unique<Echange>(true, serveur.Port(), u"GET", u"/lent");
  ASSERT_TRUE(e->Envoyer("", u""));
  {
    std::unique_lock<std::mutex> v(verrou);
    condition.wait(v, [&] { return recue; });
  }
  FermerRequeteHttp(e->FRequete);
  EXPECT_TRUE(e->FRecepteur.FFini);
  EXPECT_FALSE(e->FRecepteur.FSucces);
  EXPECT_EQ(e->FRecepteur.FResultat.dwError, kErreurHttpOperationAnnulee);
  e->FRequete = nullptr;
}

// A TLS server whose certificate nobody vouches for.
struct ServeurTlsAutoSigne {
  ServeurTlsAutoSigne() {
    FCle = EVP_EC_gen("P-256");
    X509* certificat = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificat), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificat), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificat), 3600);
    X509_set_pubkey(certificat, FCle);
    X509_NAME* nom = X509_get_subject_name(certificat);
    X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificat, nom);
    X509_sign(certificat, FCle, EVP_sha256());
    FContexte = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(FContexte, certificat);
    SSL_CTX_use_PrivateKey(FContexte, FCle);
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, certificat);
    FCertificatPem = ContenuBio(bio);
    BIO_free(bio);
    bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, FCle, nullptr, nullptr, 0, nullptr, nullptr);
    FClePem = ContenuBio(bio);
    BIO_free(bio);
    X509_free(certificat);
    FServeur = std::make_unique<TServeurHttpEssai>([this](const TRequeteRecue&) { return std::string(); });
  }
  static std::string ContenuBio(BIO* ABio) {
    char* donnees = nullptr;
    const long taille = BIO_get_mem_data(ABio, &donnees);
    return std::string(donnees, static_cast<size_t>(taille));
  }
  ~ServeurTlsAutoSigne() {
    FServeur.reset();
    SSL_CTX_free(FContexte);
    EVP_PKEY_free(FCle);
  }
  EVP_PKEY* FCle = nullptr;
  SSL_CTX* FContexte = nullptr;
  std::string FCertificatPem;
  std::string FClePem;
  std::unique_ptr<TServeurHttpEssai> FServeur;
};

TEST(RequetesHttp, CertificatDuServeurToujoursVerifie) {
  // A raw listener that runs a TLS handshake with a self-signed certificate.
  ServeurTlsAutoSigne tls;
  const int ecoute = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t taille = sizeof(adresse);
  ASSERT_EQ(::bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);
  ASSERT_EQ(::listen(ecoute, 1), 0);
  ::getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &taille);
  bool requeteLue = false;
  std::thread serveur([&] {
    const int client = ::accept(ecoute, nullptr, nullptr);
    SSL* ssl = SSL_new(tls.FContexte);
    SSL_set_fd(ssl, client);
    if (SSL_accept(ssl) == 1) {
      char tampon[256];
      requeteLue = SSL_read(ssl, tampon, sizeof(tampon)) > 0;
    }
    SSL_free(ssl);
    ::close(client);
  });
  Echange e(false, ntohs(adresse.sin_port), u"GET", u"/", true);
  EXPECT_FALSE(e.Envoyer("", u""));
  EXPECT_EQ(DerniereErreurHttp(), kErreurHttpSecurite);
  serveur.join();
  ::close(ecoute);
  EXPECT_FALSE(requeteLue);
}

TEST(RequetesHttp, CertificatClient) {
  ServeurTlsAutoSigne tls;
  Echange e(false, tls.FServeur->Port(), u"GET", u"/");
  TCertificatClientHttp sansCle{tls.FCertificatPem, ""};
  EXPECT_FALSE(DefinirCertificatClientHttp(e.FRequete, sansCle));
  EXPECT_EQ(DerniereErreurHttp(), kErreurHttpCertificatSansCle);
  TCertificatClientHttp complet{tls.FCertificatPem, tls.FClePem};
  EXPECT_TRUE(DefinirCertificatClientHttp(e.FRequete, complet));
}

// The authorities of one request (the exchange itself against a server they
// signed, and one they did not, is the outside mail sign-on's test).
TEST(RequetesHttp, AutoritesDeLaRequete) {
  ServeurTlsAutoSigne tls;
  Echange e(false, tls.FServeur->Port(), u"GET", u"/");
  EXPECT_FALSE(DefinirAutoritesHttp(nullptr, tls.FCertificatPem));
  EXPECT_EQ(DerniereErreurHttp(), kErreurHttpParametreIncorrect);
  EXPECT_FALSE(DefinirAutoritesHttp(e.FRequete, ""));
  EXPECT_EQ(DerniereErreurHttp(), kErreurHttpParametreIncorrect);
  EXPECT_TRUE(DefinirAutoritesHttp(e.FRequete, tls.FCertificatPem));
}

TEST(RequetesHttp, TableDesMessages) {
  Chaine texte;
  EXPECT_TRUE(MessageErreurHttp(kErreurHttpConnexionImpossible, texte));
  EXPECT_EQ(texte, u"Impossible d'établir une connexion avec le serveur.");
  EXPECT_FALSE(MessageErreurHttp(kErreurHttpEnteteIncorrect, texte));
  EXPECT_EQ(texte, u"");
}

struct CasUrl {
  const char16_t* url;
  bool https;
  const char16_t* serveur;
  uint16_t port;
  const char16_t* identifiant;
  const char16_t* motDePasse;
  const char16_t* chemin;
  const char16_t* extra;
  const char16_t* recomposee;
};

TEST(RequetesHttp, UrlDecomposeeEtRecomposee) {
  const CasUrl kCas[] = {
      {u"https://jean:s3cr%40t@ent.exemple.fr:8443/a/b.xml?x=1#f", true, u"ent.exemple.fr", 8443, u"jean",
       u"s3cr%40t", u"/a/b.xml", u"?x=1#f", u"https://jean:s3cr%40t@ent.exemple.fr:8443/a/b.xml?x=1#f"},
      {u"http://serveur", false, u"serveur", 80, u"", u"", u"", u"", u"http://serveur"},
      {u"HTTP://serveur:80/p", false, u"serveur", 80, u"", u"", u"/p", u"", u"http://serveur/p"},
      {u"https://[::1]:4443/", true, u"::1", 4443, u"", u"", u"/", u"", u"https://[::1]:4443/"},
      {u"http://u@h/?q", false, u"h", 80, u"u", u"", u"/", u"?q", u"http://u@h/?q"},
  };
  for (const auto& c : kCas) {
    TComposantsUrlHttp composants;
    ASSERT_TRUE(DecomposerUrlHttp(c.url, composants)) << VersUtf8(c.url);
    EXPECT_EQ(composants.Https, c.https);
    EXPECT_EQ(composants.NomServeur, c.serveur);
    EXPECT_EQ(composants.Port, c.port);
    EXPECT_EQ(composants.Identifiant, c.identifiant);
    EXPECT_EQ(composants.MotDePasse, c.motDePasse);
    EXPECT_EQ(composants.Chemin, c.chemin);
    EXPECT_EQ(composants.Extra, c.extra);
    Chaine url;
    EXPECT_TRUE(ComposerUrlHttp(composants, url));
    EXPECT_EQ(url, c.recomposee);
  }
}

TEST(RequetesHttp, UrlsRefusees) {
  struct Cas {
    const char16_t* url;
    uint32_t code;
  };
  const Cas kCas[] = {{u"ftp://h/", kErreurHttpSchemaNonReconnu}, {u"pas une url", kErreurHttpUrlIncorrecte},
                      {u"http:///chemin", kErreurHttpUrlIncorrecte}, {u"http://h:/", kErreurHttpUrlIncorrecte},
                      {u"http://h:0/", kErreurHttpUrlIncorrecte},    {u"http://h:65536/", kErreurHttpUrlIncorrecte},
                      {u"http://h:8x/", kErreurHttpUrlIncorrecte},   {u"http://[::1/", kErreurHttpUrlIncorrecte}};
  for (const auto& c : kCas) {
    TComposantsUrlHttp composants;
    composants.NomServeur = u"inchangé";
    EXPECT_FALSE(DecomposerUrlHttp(c.url, composants)) << VersUtf8(c.url);
    EXPECT_EQ(DerniereErreurHttp(), c.code) << VersUtf8(c.url);
    EXPECT_EQ(composants.NomServeur, u"inchangé");
  }
  Chaine url = u"x";
  EXPECT_FALSE(ComposerUrlHttp(TComposantsUrlHttp{}, url));
  EXPECT_EQ(url, u"");
}


TEST(RequetesHttp, ExceptionsDuProxyAuFormatDeCurl) {
  const std::pair<const char16_t*, const char*> kCas[] = {
      {u"", ""},
      {u"<local>", ""},
      {u"*.lycee.fr;intranet", "lycee.fr,intranet"},
      {u" a.fr , .b.fr\t<local>;;c", "a.fr,.b.fr,c"},
  };
  for (const auto& [exceptions, attendu] : kCas) EXPECT_EQ(ExceptionsProxyPourCurl(exceptions), attendu);
}

// The program's proxy in place of the environment's: a relay server that
// records the requests it gets, and the server the requests are meant for.
TEST(RequetesHttp, ProxyDuProgramme) {
  auto reponse = [](const TRequeteRecue&) { return TServeurHttpEssai::Reponse(200, "OK", "vu"); };
  TServeurHttpEssai relais(reponse);
  TServeurHttpEssai cible(reponse);
  auto envoyer = [&cible]() {
    Echange e(false, cible.Port(), u"GET", u"/page");
    return e.Envoyer("", u"");
  };
  const std::string adresseCible = "http://127.0.0.1:" + std::to_string(cible.Port()) + "/page";
  const std::string relaisTexte = "127.0.0.1:" + std::to_string(relais.Port());
  ASSERT_EQ(::setenv("http_proxy", ("http://" + relaisTexte).c_str(), 1), 0);
  ::unsetenv("no_proxy");
  ::unsetenv("NO_PROXY");

  // Unset: the environment's proxy.
  DefinirProxyHttp(TProxyHttp());
  ASSERT_TRUE(envoyer());
  ASSERT_EQ(relais.Requetes().size(), 1u);
  EXPECT_EQ(relais.Requetes()[0].Chemin, adresseCible);

  // Direct access: no proxy, whatever the environment says.
  TProxyHttp direct;
  direct.Defini = true;
  DefinirProxyHttp(direct);
  ASSERT_TRUE(envoyer());
  EXPECT_EQ(relais.Requetes().size(), 1u);
  ASSERT_EQ(cible.Requetes().size(), 1u);
  EXPECT_EQ(cible.Requetes()[0].Chemin, "/page");
  ::unsetenv("http_proxy");

  // A named proxy, then the same with the target in its bypass list.
  TProxyHttp nomme;
  nomme.Defini = true;
  nomme.AccesDirect = false;
  nomme.Serveur = DepuisUtf8(relaisTexte);
  DefinirProxyHttp(nomme);
  EXPECT_EQ(ProxyHttp().Serveur, nomme.Serveur);
  ASSERT_TRUE(envoyer());
  ASSERT_EQ(relais.Requetes().size(), 2u);
  EXPECT_EQ(relais.Requetes()[1].Chemin, adresseCible);
  nomme.Exceptions = u"<local>;127.0.0.1";
  DefinirProxyHttp(nomme);
  ASSERT_TRUE(envoyer());
  EXPECT_EQ(relais.Requetes().size(), 2u);
  EXPECT_EQ(cible.Requetes().size(), 2u);
  DefinirProxyHttp(TProxyHttp());
}

}  // namespace

}  // namespace RequetesHttpTest
