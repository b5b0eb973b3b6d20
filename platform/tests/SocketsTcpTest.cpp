#include "platform/SocketsTcp.h"

#include <arpa/inet.h>
#include <errno.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/BoucleMessages.h"

namespace SocketsTcpTest {

using namespace std::chrono_literals;

const uint32_t kBouclageTcp = htonl(INADDR_LOOPBACK);

// A listener on 127.0.0.1 that keeps the connections it accepts and what
// each of them received.
struct TEcouteEssai {
  TEcouteEssai() {
    Serveur.OnAcceptation = [this](std::unique_ptr<TSocketClientTcp> ASocket) {
      TSocketClientTcp* socket = ASocket.get();
      const size_t rang = Acceptes.size();
      Recus.emplace_back();
      Fermes.push_back(false);
      socket->OnLecture = [this, rang](TCustomSocketTcp* AS) {
        char tampon[4096];
        const int32_t lus = AS->ReceiveBuf(tampon, sizeof(tampon));
        if (lus > 0) Recus[rang].append(tampon, static_cast<size_t>(lus));
      };
      socket->OnDeconnexion = [this, rang](TCustomSocketTcp*) { Fermes[rang] = true; };
      Acceptes.push_back(std::move(ASocket));
    };
    Serveur.Ouvrir(kBouclageTcp, 0);
  }
  TSocketServeurTcp Serveur;
  std::vector<std::unique_ptr<TSocketClientTcp>> Acceptes;
  std::vector<std::string> Recus;
  std::vector<bool> Fermes;
};

// A client socket with every event counted.
struct TClientEssai {
  TClientEssai() {
    Socket.OnConnexion = [this](TCustomSocketTcp*) { ++Connexions; };
    Socket.OnDeconnexion = [this](TCustomSocketTcp*) { ++Deconnexions; };
    Socket.OnEcriture = [this](TCustomSocketTcp*) { ++Ecritures; };
    Socket.OnErreur = [this](TCustomSocketTcp*, TErrorEvent AGenre, int32_t ACode) {
      Erreurs.push_back({AGenre, ACode});
    };
  }
  TSocketClientTcp Socket;
  int Connexions = 0, Deconnexions = 0, Ecritures = 0;
  std::vector<std::pair<TErrorEvent, int32_t>> Erreurs;
};

TEST(SocketsTcp, ConnexionEnvoiEtFermetureParLeClient) {
  TEcouteEssai ecoute;
  ASSERT_NE(ecoute.Serveur.Port(), 0);
  TClientEssai client;
  client.Socket.OuvrirAdresse(kBouclageTcp, ecoute.Serveur.Port());
  EXPECT_TRUE(client.Socket.HandleValide());
  EXPECT_FALSE(client.Socket.Connecte());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return client.Connexions == 1 && ecoute.Acceptes.size() == 1; }, 10s));
  EXPECT_TRUE(client.Socket.Connecte());
  const TSockAddrIn distant = client.Socket.AdresseDistante();
  EXPECT_EQ(distant.sin_family, AF_INET);
  EXPECT_EQ(ntohs(distant.sin_port), ecoute.Serveur.Port());
  EXPECT_EQ(distant.sin_addr, kBouclageTcp);

  EXPECT_EQ(client.Socket.SendBuf("bonjour", 7), 7);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return ecoute.Recus[0] == "bonjour"; }, 10s));

  client.Socket.Fermer();
  EXPECT_EQ(client.Deconnexions, 1);
  EXPECT_FALSE(client.Socket.HandleValide());
  client.Socket.Fermer();
  EXPECT_EQ(client.Deconnexions, 1) << "a closed socket fires nothing";
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return ecoute.Fermes[0]; }, 10s));
  EXPECT_TRUE(client.Erreurs.empty());
}

TEST(SocketsTcp, LectureCoteClientEtFermetureParLePair) {
  TEcouteEssai ecoute;
  TClientEssai client;
  std::string recu;
  client.Socket.OnLecture = [&](TCustomSocketTcp* AS) {
    EXPECT_GT(AS->ReceiveLength(), 0);
    char tampon[64];
    const int32_t lus = AS->ReceiveBuf(tampon, sizeof(tampon));
    if (lus > 0) recu.append(tampon, static_cast<size_t>(lus));
  };
  client.Socket.OuvrirHote("localhost", ecoute.Serveur.Port());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return client.Connexions == 1 && ecoute.Acceptes.size() == 1; }, 10s));
  EXPECT_EQ(ecoute.Acceptes[0]->SendBuf("abc", 3), 3);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return recu == "abc"; }, 10s));
  ecoute.Acceptes[0]->Fermer();
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return client.Deconnexions == 1; }, 10s));
  EXPECT_FALSE(client.Socket.Connecte());
  EXPECT_EQ(client.Socket.ReceiveLength(), 0);
}

TEST(SocketsTcp, ConnexionRefusee) {
  uint16_t port = 0;
  {
    TSocketServeurTcp ferme;
    ferme.Ouvrir(kBouclageTcp, 0);
    port = ferme.Port();
  }
  TClientEssai client;
  client.Socket.OuvrirAdresse(kBouclageTcp, port);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return !client.Erreurs.empty(); }, 10s));
  EXPECT_EQ(client.Erreurs[0].first, eeConnect);
  EXPECT_EQ(client.Erreurs[0].second, ECONNREFUSED);
  EXPECT_EQ(client.Connexions, 0);
  EXPECT_FALSE(TexteErreurSocket(ECONNREFUSED).empty());
  // The handle stays until its owner closes it, which fires the
  // disconnection.
  EXPECT_TRUE(client.Socket.HandleValide());
  client.Socket.Fermer();
  EXPECT_EQ(client.Deconnexions, 1);
}

TEST(SocketsTcp, FermerDansLEvenementDeDeconnexionNeLeRelancePas) {
  TEcouteEssai ecoute;
  TClientEssai client;
  client.Socket.OnDeconnexion = [&](TCustomSocketTcp* AS) {
    ++client.Deconnexions;
    EXPECT_FALSE(AS->HandleValide());
    AS->Fermer();
  };
  client.Socket.OuvrirAdresse(kBouclageTcp, ecoute.Serveur.Port());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return client.Connexions == 1; }, 10s));
  client.Socket.Fermer();
  EXPECT_EQ(client.Deconnexions, 1);
}

TEST(SocketsTcp, EcritureCourtePuisEvenementDEcriture) {
  TEcouteEssai ecoute;
  TClientEssai client;
  client.Socket.OuvrirAdresse(kBouclageTcp, ecoute.Serveur.Port());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return client.Connexions == 1 && ecoute.Acceptes.size() == 1; }, 10s));
  // The peer reads nothing until the system's buffers are full.
  ecoute.Acceptes[0]->OnLecture = nullptr;
  const std::string bloc(65536, 'x');
  int64_t envoyes = 0;
  int32_t resultat = 0;
  while ((resultat = client.Socket.SendBuf(bloc.data(), static_cast<int32_t>(bloc.size()))) ==
         static_cast<int32_t>(bloc.size()))
    envoyes += resultat;
  if (resultat > 0) envoyes += resultat;
  EXPECT_EQ(client.Ecritures, 0);
  // The peer drains what it holds, from its read events as owners read: the
  // client is told it can write again.
  std::vector<char> tampon(1 << 16);
  int64_t lus = 0;
  ecoute.Acceptes[0]->OnLecture = [&](TCustomSocketTcp* AS) {
    int32_t n = 0;
    while ((n = AS->ReceiveBuf(tampon.data(), static_cast<int32_t>(tampon.size()))) > 0) lus += n;
  };
  ecoute.Acceptes[0]->SetLectureSuspendue(false);
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return client.Ecritures >= 1; }, 10s));
  EXPECT_GT(lus, 0);
  EXPECT_GT(envoyes, 0);
}

// A read event whose handler runs the main loop until more comes on the
// same socket (an answer awaited inside the handling of a frame) gets it:
// the next read is armed before the handler.
TEST(SocketsTcp, BoucleDansLEvenementDeLectureRecoitLaSuite) {
  TEcouteEssai ecoute;
  TClientEssai client;
  client.Socket.OuvrirAdresse(kBouclageTcp, ecoute.Serveur.Port());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return client.Connexions == 1 && ecoute.Acceptes.size() == 1; }, 10s));
  // The client sends the rest once asked for it.
  client.Socket.OnLecture = [&](TCustomSocketTcp* AS) {
    char tampon[64];
    if (AS->ReceiveBuf(tampon, sizeof(tampon)) > 0) AS->SendBuf("suite", 5);
  };
  std::string recu;
  bool suiteRecueDansLEvenement = false;
  ecoute.Acceptes[0]->OnLecture = [&](TCustomSocketTcp* AS) {
    // What waits, taken at once, as the link's queues take it.
    char tampon[64];
    const int32_t lus = AS->ReceiveBuf(tampon, std::min<int32_t>(AS->ReceiveLength(), sizeof(tampon)));
    if (lus > 0) recu.append(tampon, static_cast<size_t>(lus));
    if (recu != "question") return;
    AS->SendBuf("?", 1);
    suiteRecueDansLEvenement = TraiterMessagesJusqua([&] { return recu == "questionsuite"; }, 10s);
  };
  ASSERT_EQ(client.Socket.SendBuf("question", 8), 8);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return recu == "questionsuite"; }, 10s));
  EXPECT_TRUE(suiteRecueDansLEvenement);
}

// An accepted connection knows its peer's address and its own without
// asking the system each time; both match the client's view.
TEST(SocketsTcp, AdressesDeLaConnexionAcceptee) {
  TEcouteEssai ecoute;
  TClientEssai client;
  client.Socket.OuvrirAdresse(kBouclageTcp, ecoute.Serveur.Port());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return client.Connexions == 1 && ecoute.Acceptes.size() == 1; }, 10s));
  const TSockAddrIn pair = ecoute.Acceptes[0]->AdresseDistante();
  const TSockAddrIn locale = ecoute.Acceptes[0]->AdresseLocale();
  EXPECT_EQ(pair.sin_addr, kBouclageTcp);
  EXPECT_EQ(pair.sin_port, client.Socket.AdresseLocale().sin_port);
  EXPECT_EQ(locale.sin_addr, kBouclageTcp);
  EXPECT_EQ(ntohs(locale.sin_port), ecoute.Serveur.Port());
  EXPECT_EQ(client.Socket.AdresseDistante().sin_port, locale.sin_port);
  ecoute.Acceptes[0]->Fermer();
  EXPECT_EQ(ecoute.Acceptes[0]->AdresseDistante().sin_addr, 0u);
}

TEST(SocketsTcp, EcouteSurUnPortOccupe) {
  TEcouteEssai ecoute;
  TSocketServeurTcp second;
  try {
    second.Ouvrir(kBouclageTcp, ecoute.Serveur.Port());
    ADD_FAILURE() << "the port is taken";
  } catch (const ESocketError& e) {
    EXPECT_EQ(e.Code(), EADDRINUSE);
  }
  EXPECT_FALSE(second.Ouvert());
}

TEST(SocketsTcp, FermerApresEnvoiLivreToutPuisFerme) {
  TEcouteEssai ecoute;
  auto client = std::make_unique<TClientEssai>();
  client->Socket.OuvrirAdresse(kBouclageTcp, ecoute.Serveur.Port());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return client->Connexions == 1 && ecoute.Acceptes.size() == 1; }, 10s));
  // Bytes the client never reads: closing over them must not reset the
  // connection and lose what it sent.
  ASSERT_EQ(ecoute.Acceptes[0]->SendBuf("non lu", 6), 6);
  ASSERT_EQ(client->Socket.SendBuf("debut/", 6), 6);
  std::vector<uint8_t> reste(4 << 20);
  for (size_t i = 0; i < reste.size(); ++i) reste[i] = static_cast<uint8_t>('a' + i % 26);
  client->Socket.FermerApresEnvoi(reste);
  EXPECT_EQ(client->Deconnexions, 1);
  EXPECT_FALSE(client->Socket.HandleValide());
  // The owner lets go at once; the closing goes on.
  client.reset();
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return ecoute.Fermes[0]; }, 30s)) << ecoute.Recus[0].size();
  ASSERT_EQ(ecoute.Recus[0].size(), 6 + reste.size());
  EXPECT_EQ(ecoute.Recus[0].substr(0, 6), "debut/");
  EXPECT_EQ(ecoute.Recus[0].compare(6, std::string::npos, reinterpret_cast<const char*>(reste.data()), reste.size()),
            0);
}

}  // namespace SocketsTcpTest
