#include "http/ServeurHttp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Trace.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/tests/PortLibreEssai.h"

namespace ServeurHttpTest {

using namespace std::chrono_literals;

uint16_t PortLibreRappel() { return PortLibreEssai(); }

// A socket that holds a port, as another program would.
class TOccupantPort {
 public:
  explicit TOccupantPort(uint16_t APort) {
    FSocket = socket(AF_INET, SOCK_STREAM, 0);
    const int oui = 1;
    setsockopt(FSocket, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof(oui));
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(APort);
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Ecoute = bind(FSocket, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0 && listen(FSocket, 4) == 0;
  }
  ~TOccupantPort() { close(FSocket); }
  TOccupantPort(const TOccupantPort&) = delete;
  TOccupantPort& operator=(const TOccupantPort&) = delete;
  bool Ecoute = false;

 private:
  int FSocket;
};

// The test server: its steps do what the test asks and count themselves;
// each exchange it creates and releases is counted too.
class TServeurRappelEssai : public TServeurHttp {
 public:
  TServeurRappelEssai(const Chaine& APrefixe, TCustomTraceur* ATraceur)
      : TServeurHttp(APrefixe, ATraceur, true, TServicesApplication::PS_1, TServicesApplication::S_OnIdle,
                     u"Essai/1.0") {}
  ~TServeurRappelEssai() override { SetServiceActif(false); }

  TEchangeServeurHttp* CreerEchange() override {
    ++Crees;
    return TServeurHttp::CreerEchange();
  }
  void LibererEchange(TEchangeServeurHttp* AEchange) override {
    ++Liberes;
    TServeurHttp::LibererEchange(AEchange);
  }
  void VerifierEntetes(TEchangeServeurHttp& AEchange) override {
    ++Verifications;
    if (SurVerification) SurVerification(AEchange);
  }
  void TraiterRequete(TEchangeServeurHttp& AEchange) override {
    ++Traitements;
    if (SurTraitement) {
      SurTraitement(AEchange);
      return;
    }
    AEchange.SetStatutReponse(200, u"OK");
    const TypeRequeteHttpV1& requete = *AEchange.GetPtrHttpRequestV1();
    AEchange.SetCorpsReponse(VersUtf8(PrefixeUrl() + u" " + requete.CheminAbsolu + u" " +
                                      IntToStr(static_cast<int64_t>(AEchange.CorpsRequete().size()))),
                             u"text/plain");
  }
  void RedeclencherException(std::exception_ptr AException) override {
    if (!GarderException) {
      TServeurHttp::RedeclencherException(AException);
      return;
    }
    try {
      std::rethrow_exception(AException);
    } catch (const Exception& e) {
      ExceptionGardee = e.Message();
    }
  }

  using TServeurHttp::DifererReponse;

  // Runs the idle pass once.
  void PassageIdle() {
    IPtr<IErreur> erreur;
    Invoquer(erreur);
  }

  int Crees = 0;
  int Liberes = 0;
  int Verifications = 0;
  int Traitements = 0;
  std::function<void(TEchangeServeurHttp&)> SurVerification;
  std::function<void(TEchangeServeurHttp&)> SurTraitement;
  bool GarderException = false;
  Chaine ExceptionGardee;
};

// A client on a plain socket that runs the main loop (where the listener
// lives) while it waits, with or without the idle pass.
class TClientRappelEssai {
 public:
  explicit TClientRappelEssai(uint16_t APort) {
    FSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(APort);
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Connecte = connect(FSocket, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0;
    fcntl(FSocket, F_SETFL, fcntl(FSocket, F_GETFL) | O_NONBLOCK);
  }
  ~TClientRappelEssai() { close(FSocket); }
  TClientRappelEssai(const TClientRappelEssai&) = delete;
  TClientRappelEssai& operator=(const TClientRappelEssai&) = delete;

  void Envoyer(const std::string& ADonnees) {
    size_t envoyes = 0;
    while (envoyes < ADonnees.size()) {
      const ssize_t n = send(FSocket, ADonnees.data() + envoyes, ADonnees.size() - envoyes, MSG_NOSIGNAL);
      if (n > 0)
        envoyes += static_cast<size_t>(n);
      else
        TraiterMessagesJusqua([] { return false; }, 10ms);
    }
  }
  // Runs the loop (and, with AServeur, its idle pass) until ACondition
  // holds on what came or the server closed; at most ADelai.
  bool Attendre(const std::function<bool(const std::string&)>& ACondition, TServeurRappelEssai* AServeur,
                std::chrono::milliseconds ADelai = 10s) {
    const auto echeance = std::chrono::steady_clock::now() + ADelai;
    while (std::chrono::steady_clock::now() < echeance) {
      Lire();
      if (ACondition(Recu) || Ferme) break;
      if (AServeur != nullptr) AServeur->PassageIdle();
      TraiterMessagesJusqua([] { return false; }, 5ms);
    }
    Lire();
    return ACondition(Recu);
  }
  bool ReponseComplete(TServeurRappelEssai* AServeur) {
    return Attendre(
        [](const std::string& ARecu) {
          const size_t fin = ARecu.find("\r\n\r\n");
          if (fin == std::string::npos) return false;
          const size_t position = ARecu.find("Content-Length: ");
          const size_t longueur = position < fin ? std::stoul(ARecu.substr(position + 16)) : 0;
          return ARecu.size() >= fin + 4 + longueur;
        },
        AServeur);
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

// Runs the main loop until the server listens (its start is posted).
bool AttendreEcoute(TServeurRappelEssai& AServeur) {
  return TraiterMessagesJusqua([&] { return AServeur.PortEcoute() != 0; }, 5s);
}

std::vector<Chaine> Lignes(const TypeListeString& ALignes) {
  std::vector<Chaine> lignes;
  for (int32_t i = 0; i < ALignes.Count(); ++i) lignes.push_back(ALignes.Element(i));
  return lignes;
}

// The expected lines come among the lines, in this order.
bool SousSuite(const std::vector<Chaine>& ALignes, const std::vector<Chaine>& AAttendues) {
  size_t i = 0;
  for (const Chaine& ligne : ALignes)
    if (i < AAttendues.size() && ligne == AAttendues[i]) ++i;
  return i == AAttendues.size();
}

TEST(ServeurHttp, AucunAppelAvantLePassageIdle) {
  TypeListeString lignes;
  TTraceurStrings traceur(&lignes);
  const uint16_t port = PortLibreRappel();
  auto serveur = std::make_unique<TServeurRappelEssai>(u"http://127.0.0.1:" + IntToStr(port) + u"/test/", &traceur);
  EXPECT_TRUE(serveur->GetServiceActif());
  ASSERT_TRUE(AttendreEcoute(*serveur));
  TClientRappelEssai client(port);
  ASSERT_TRUE(client.Connecte);
  client.Envoyer("GET /test/a%20b?x=1 HTTP/1.1\r\nHost: h\r\n\r\n");
  // The loop alone reads the head, but runs no call.
  EXPECT_FALSE(client.Attendre([](const std::string& ARecu) { return !ARecu.empty(); }, nullptr, 300ms));
  EXPECT_EQ(serveur->Verifications, 0);
  EXPECT_EQ(serveur->Traitements, 0);
  EXPECT_TRUE(lignes.Count() == 0) << "traces wait for the idle pass too";

  ASSERT_TRUE(client.ReponseComplete(serveur.get()));
  EXPECT_EQ(serveur->Verifications, 1);
  EXPECT_EQ(serveur->Traitements, 1);
  const std::string corps = "http://127.0.0.1:" + std::to_string(port) + "/test/ /test/a b 0";
  EXPECT_EQ(client.Recu.substr(0, 17), "HTTP/1.1 200 OK\r\n");
  EXPECT_NE(client.Recu.find("\r\nContent-Length: " + std::to_string(corps.size()) +
                             "\r\nContent-Type: text/plain\r\nServer: Essai/1.0\r\n\r\n" + corps),
            std::string::npos)
      << client.Recu;
  // Passed on at the idle pass after the sending.
  serveur->PassageIdle();
  const std::vector<Chaine> attendues = {u"En attente ...",
                                         u"Requête entrante - Entêtes disponibles",
                                         u"Requête entrante - Corps reçu",
                                         u"Réponse prête à être envoyée",
                                         u"Réponse envoyée (" + IntToStr(static_cast<int64_t>(client.Recu.size())) +
                                             u" octets)"};
  EXPECT_TRUE(SousSuite(Lignes(lignes), attendues));
  EXPECT_EQ(serveur->Crees - serveur->Liberes, 1) << "one exchange waits for the next head";
  serveur.reset();
  EXPECT_EQ(lignes.Element(lignes.Count() - 1), u"Arrêt du serveur");
}

TEST(ServeurHttp, ArretAvecUnCorpsAttendu) {
  TypeListeString lignes;
  TTraceurStrings traceur(&lignes);
  const uint16_t port = PortLibreRappel();
  auto serveur = std::make_unique<TServeurRappelEssai>(u"http://127.0.0.1:" + IntToStr(port) + u"/", &traceur);
  ASSERT_TRUE(AttendreEcoute(*serveur));
  TClientRappelEssai client(port);
  client.Envoyer("POST /corps HTTP/1.1\r\nHost: h\r\nContent-Length: 1000\r\n\r\n0123456789");
  client.Attendre([&](const std::string&) { return serveur->Verifications == 1; }, serveur.get());
  ASSERT_EQ(serveur->Verifications, 1);
  // The continuation after the call reads what came of the body.
  TraiterMessagesJusqua([] { return false; }, 50ms);
  serveur->SetServiceActif(false);
  EXPECT_FALSE(serveur->GetServiceActif());
  EXPECT_EQ(serveur->Traitements, 0);
  EXPECT_EQ(serveur->Crees, 2);
  EXPECT_EQ(serveur->Liberes, 2) << "the exchange awaiting its body and the waiting one";
  EXPECT_EQ(lignes.Element(lignes.Count() - 1), u"Arrêt du serveur");
  client.Attendre([](const std::string&) { return false; }, nullptr, 1s);
  EXPECT_TRUE(client.Ferme);
  EXPECT_EQ(client.Recu, "") << "released unanswered";
  // Switching off again does nothing; nothing runs at the idle pass.
  serveur->SetServiceActif(false);
  serveur->PassageIdle();
  EXPECT_EQ(serveur->Liberes, 2);
}

TEST(ServeurHttp, EchecDuDemarrageLeveAuPassageSuivant) {
  const uint16_t port = PortLibreRappel();
  TOccupantPort occupant(port);
  ASSERT_TRUE(occupant.Ecoute);
  const Chaine prefixe = u"http://127.0.0.1:" + IntToStr(port) + u"/cas/";
  auto serveur = std::make_unique<TServeurRappelEssai>(prefixe, nullptr);
  TraiterMessagesJusqua([] { return false; }, 50ms);
  EXPECT_TRUE(serveur->GetServiceActif()) << "active until the next idle pass";
  try {
    serveur->PassageIdle();
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionServeurHttp& e) {
    EXPECT_EQ(e.Code(), 32);
    EXPECT_EQ(e.Message(), u"Arrêt du serveur HTTP (0x00000020) : Address already in use.\r\n"
                           u"Les raisons possibles sont :\r\n"
                           u"- Le préfixe d'URL " +
                               prefixe +
                               u" n'est pas réservé ou vous n'avez pas les droits nécessaires\r\n"
                               u"- Une autre application écoute actuellement sur la même adresse");
  }
  EXPECT_FALSE(serveur->GetServiceActif());
  EXPECT_NO_THROW(serveur->PassageIdle());
  EXPECT_EQ(serveur->Crees, 0);
}

TEST(ServeurHttp, EchecsDeDemarrage) {
  const uint16_t port = PortLibreRappel();
  const Chaine base = u"http://127.0.0.1:" + IntToStr(port);
  struct Cas {
    Chaine premier;
    Chaine second;
    Chaine message;
  };
  const Cas cas[] = {
      {Chaine(), u"http://127.0.0.1/cas/",
       u"Arrêt du serveur HTTP (0x00000057) : Le préfixe d'URL \"http://127.0.0.1/cas/\" n'est pas valide : il faut "
       u"un schéma http ou https, un hôte, un port et un chemin finissant par \"/\"."},
      {base + u"/cas/", base + u"/CAS/",
       u"Arrêt du serveur HTTP (0x000000B7) : Le préfixe d'URL " + base + u"/CAS/ est déjà écouté par ce programme."
       u"\r\nLes raisons possibles sont :\r\n- Le préfixe d'URL " + base +
           u"/CAS/ n'est pas réservé ou vous n'avez pas les droits nécessaires\r\n"
           u"- Une autre application écoute actuellement sur la même adresse"},
      {base + u"/cas/", u"http://127.0.0.2:" + IntToStr(port) + u"/cas/",
       u"Arrêt du serveur HTTP (0x00000020) : Address already in use.\r\nLe port " + IntToStr(port) +
           u" est déjà écouté par ce programme sur l'adresse 127.0.0.1\r\nLes raisons possibles sont :\r\n"
           u"- Le préfixe d'URL http://127.0.0.2:" + IntToStr(port) +
           u"/cas/ n'est pas réservé ou vous n'avez pas les droits nécessaires\r\n"
           u"- Une autre application écoute actuellement sur la même adresse"},
  };
  for (const Cas& c : cas) {
    std::unique_ptr<TServeurRappelEssai> premier;
    if (!c.premier.empty()) {
      premier = std::make_unique<TServeurRappelEssai>(c.premier, nullptr);
      ASSERT_TRUE(AttendreEcoute(*premier));
    }
    TServeurRappelEssai second(c.second, nullptr);
    second.GarderException = true;
    TraiterMessagesJusqua([] { return false; }, 20ms);
    second.PassageIdle();
    EXPECT_EQ(second.ExceptionGardee, c.message);
    EXPECT_FALSE(second.GetServiceActif());
    if (premier) {
      EXPECT_TRUE(premier->GetServiceActif()) << "the first one listens on";
    }
  }
}

TEST(ServeurHttp, DeuxPrefixesSurUnPortLePlusLongCheminGagne) {
  const uint16_t port = PortLibreRappel();
  const Chaine base = u"http://127.0.0.1:" + IntToStr(port);
  auto court = std::make_unique<TServeurRappelEssai>(base + u"/a/", nullptr);
  auto long_ = std::make_unique<TServeurRappelEssai>(base + u"/a/b/", nullptr);
  ASSERT_TRUE(AttendreEcoute(*court));
  ASSERT_TRUE(AttendreEcoute(*long_));
  EXPECT_EQ(court->PortEcoute(), long_->PortEcoute());
  struct Cas {
    const char* cible;
    const char* debut;
    const char* attendu;
  };
  const Cas cas[] = {{"/a/b/c", "HTTP/1.1 200 OK", "/a/b/ /a/b/c 0"},
                     {"/A/B", "HTTP/1.1 200 OK", "/a/b/ /A/B 0"},
                     {"/a/bc", "HTTP/1.1 200 OK", "/a/ /a/bc 0"},
                     {"/a", "HTTP/1.1 200 OK", "/a/ /a 0"},
                     {"/ab", "HTTP/1.1 404 Not Found", ""}};
  for (const Cas& c : cas) {
    TClientRappelEssai client(port);
    client.Envoyer(std::string("GET ") + c.cible + " HTTP/1.1\r\nHost: h\r\n\r\n");
    client.Attendre([](const std::string& ARecu) { return ARecu.find("\r\n\r\n") != std::string::npos; }, nullptr, 50ms);
    client.Attendre(
        [&](const std::string& ARecu) {
          court->PassageIdle();
          return ARecu.find("\r\n\r\n") != std::string::npos && (c.attendu[0] == 0 || ARecu.ends_with(c.attendu));
        },
        long_.get());
    EXPECT_EQ(client.Recu.substr(0, std::string(c.debut).size()), c.debut) << c.cible;
    if (c.attendu[0] != 0) {
      EXPECT_TRUE(client.Recu.ends_with(c.attendu)) << c.cible << " : " << client.Recu;
    }
  }
  // The port stays open while one prefix is left.
  court.reset();
  TClientRappelEssai client(port);
  client.Envoyer("GET /a/b/x HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_TRUE(client.ReponseComplete(long_.get()));
  long_.reset();
  EXPECT_FALSE(TClientRappelEssai(port).Connecte) << "the last one closed the socket";
}

TEST(ServeurHttp, ExceptionDansUneEtapeDonneLaPage500) {
  const uint16_t port = PortLibreRappel();
  TServeurRappelEssai serveur(u"http://127.0.0.1:" + IntToStr(port) + u"/", nullptr);
  ASSERT_TRUE(AttendreEcoute(serveur));
  serveur.SurVerification = [](TEchangeServeurHttp& AEchange) {
    if (AEchange.GetPtrHttpRequestV1()->CheminAbsolu == u"/v") throw EConvertError(u"x<y");
  };
  serveur.SurTraitement = [](TEchangeServeurHttp&) { throw 42; };
  struct Cas {
    const char* cible;
    const char* paragraphe;
    int traitements;
  };
  const Cas cas[] = {{"/v", "<p>x&lt;y</p>", 0}, {"/t", "<p>Exception inconnue</p>", 1}};
  for (const Cas& c : cas) {
    const int avant = serveur.Traitements;
    TClientRappelEssai client(port);
    client.Envoyer(std::string("GET ") + c.cible + " HTTP/1.1\r\nHost: h\r\n\r\n");
    ASSERT_TRUE(client.ReponseComplete(&serveur));
    EXPECT_EQ(client.Recu.substr(0, 36), "HTTP/1.1 500 Internal Server Error\r\n");
    EXPECT_NE(client.Recu.find(c.paragraphe), std::string::npos) << client.Recu;
    EXPECT_EQ(serveur.Traitements - avant, c.traitements);
  }
  EXPECT_TRUE(serveur.GetServiceActif()) << "listening goes on";
}

TEST(ServeurHttp, UnAppelQuiArreteLeServeur) {
  const uint16_t port = PortLibreRappel();
  TServeurRappelEssai serveur(u"http://127.0.0.1:" + IntToStr(port) + u"/", nullptr);
  ASSERT_TRUE(AttendreEcoute(serveur));
  serveur.SurTraitement = [&serveur](TEchangeServeurHttp& AEchange) {
    serveur.SetServiceActif(false);
    // The exchange stays whole until the call returns.
    AEchange.SetStatutReponse(200, u"OK");
    AEchange.SetCorpsReponse("fin", u"text/plain");
  };
  TClientRappelEssai premier(port);
  TClientRappelEssai second(port);
  premier.Envoyer("GET /premier HTTP/1.1\r\nHost: h\r\n\r\n");
  second.Envoyer("GET /second HTTP/1.1\r\nHost: h\r\n\r\n");
  premier.Attendre([&](const std::string&) { return !serveur.GetServiceActif(); }, &serveur);
  EXPECT_FALSE(serveur.GetServiceActif());
  EXPECT_EQ(serveur.Traitements, 1);
  EXPECT_EQ(serveur.Crees, serveur.Liberes);
  premier.Attendre([](const std::string&) { return false; }, nullptr, 300ms);
  second.Attendre([](const std::string&) { return false; }, nullptr, 10ms);
  EXPECT_TRUE(premier.Ferme);
  EXPECT_TRUE(second.Ferme);
  EXPECT_EQ(premier.Recu + second.Recu, "");
}

// A response deferred past its call: the loop and other exchanges go on,
// the response is sent once prepared, and a stop meanwhile releases the
// exchange unanswered, a later completion then doing nothing.
TEST(ServeurHttp, ReponseDiffereeApresLAppel) {
  const uint16_t port = PortLibreRappel();
  TServeurRappelEssai serveur(u"http://127.0.0.1:" + IntToStr(port) + u"/", nullptr);
  ASSERT_TRUE(AttendreEcoute(serveur));
  std::vector<TypeReponseDiffereeServeurHttp> differees;
  serveur.SurTraitement = [&](TEchangeServeurHttp& AEchange) {
    if (AEchange.GetPtrHttpRequestV1()->CheminAbsolu == u"/lent") {
      differees.push_back(serveur.DifererReponse());
      return;
    }
    AEchange.SetStatutReponse(200, u"OK");
    AEchange.SetCorpsReponse("vite", u"text/plain");
  };
  TClientRappelEssai lent(port);
  lent.Envoyer("GET /lent HTTP/1.1\r\nHost: h\r\n\r\n");
  lent.Attendre([&](const std::string&) { return !differees.empty(); }, &serveur);
  ASSERT_EQ(differees.size(), 1u);
  TClientRappelEssai vite(port);
  vite.Envoyer("GET /vite HTTP/1.1\r\nHost: h\r\n\r\n");
  ASSERT_TRUE(vite.ReponseComplete(&serveur));
  EXPECT_NE(vite.Recu.find("vite"), std::string::npos);
  EXPECT_TRUE(lent.Recu.empty());

  TServeurHttp::TerminerReponseDifferee(differees[0], [](TEchangeServeurHttp& AEchange) {
    AEchange.SetStatutReponse(200, u"OK");
    AEchange.SetCorpsReponse("enfin", u"text/plain");
  });
  ASSERT_TRUE(lent.ReponseComplete(&serveur));
  EXPECT_EQ(lent.Recu.substr(0, 17), "HTTP/1.1 200 OK\r\n");
  EXPECT_NE(lent.Recu.find("enfin"), std::string::npos);
  // Answered once only.
  bool appele = false;
  TServeurHttp::TerminerReponseDifferee(differees[0], [&](TEchangeServeurHttp&) { appele = true; });
  EXPECT_FALSE(appele);

  TClientRappelEssai arrete(port);
  arrete.Envoyer("GET /lent HTTP/1.1\r\nHost: h\r\n\r\n");
  arrete.Attendre([&](const std::string&) { return differees.size() == 2; }, &serveur);
  ASSERT_EQ(differees.size(), 2u);
  serveur.SetServiceActif(false);
  TServeurHttp::TerminerReponseDifferee(differees[1], [&](TEchangeServeurHttp&) { appele = true; });
  EXPECT_FALSE(appele);
  arrete.Attendre([](const std::string&) { return false; }, nullptr, 300ms);
  EXPECT_TRUE(arrete.Ferme);
  EXPECT_EQ(arrete.Recu, "");
  EXPECT_EQ(serveur.Crees, serveur.Liberes);
}

}  // namespace ServeurHttpTest
