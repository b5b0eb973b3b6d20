// The blocking TCP client: connecting within a deadline (a peer whose queue
// of connections is full neither accepts nor refuses), refusal, and
// receiving until the end mark, the peer's close or a full buffer.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/ClientTcpBloquant.h"

namespace ClientTcpBloquantTest {

namespace {

// A listening socket of the loopback; closed with the object.
struct TEcoute {
  explicit TEcoute(int AFile) {
    Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof(adresse);
    EXPECT_EQ(::bind(Socket, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);
    EXPECT_EQ(::listen(Socket, AFile), 0);
    ::getsockname(Socket, reinterpret_cast<sockaddr*>(&adresse), &taille);
    Port = ntohs(adresse.sin_port);
  }
  ~TEcoute() { ::close(Socket); }
  int Socket = -1;
  uint16_t Port = 0;
};

const uint32_t cBoucleLocale = htonl(INADDR_LOOPBACK);

TEST(ClientTcpBloquant, ConnexionBorneeParSonDelai) {
  TEcoute ecoute(0);
  // Fill the queue of the listener, which accepts nothing: the next
  // connection gets no answer at all.
  std::vector<TClientTcpBloquant> attente(3);
  for (auto& client : attente) client.Connecter(cBoucleLocale, ecoute.Port, 50);
  TClientTcpBloquant client;
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_FALSE(client.Connecter(cBoucleLocale, ecoute.Port, 300));
  const auto duree = std::chrono::steady_clock::now() - debut;
  EXPECT_EQ(client.Erreur(), ETIMEDOUT);
  EXPECT_GE(duree, std::chrono::milliseconds(290));
  EXPECT_LT(duree, std::chrono::milliseconds(2000));
}

TEST(ClientTcpBloquant, ConnexionRefusee) {
  uint16_t port = 0;
  {
    TEcoute ecoute(1);
    port = ecoute.Port;
  }
  TClientTcpBloquant client;
  EXPECT_FALSE(client.Connecter(cBoucleLocale, port, 1000));
  EXPECT_EQ(client.Erreur(), ECONNREFUSED);
  EXPECT_FALSE(client.Envoyer("x", 1, 100));
  EXPECT_EQ(client.Erreur(), ENOTCONN);
}

TEST(ClientTcpBloquant, ReceptionJusquALaFinDuTamponOuDeLaMarque) {
  struct Cas {
    const char* Nom;
    std::vector<std::string> Morceaux;
    size_t Tampon;
    std::string Attendu;
  };
  const Cas cas[] = {
      // The mark straddles the two pieces; what follows it in the same
      // piece comes too.
      {"marque à cheval", {"ICAP/1.0 204 OK\r\n\r", "\nsuite"}, 100, "ICAP/1.0 204 OK\r\n\r\nsuite"},
      {"tampon plein", {"0123456789", "abcdef"}, 12, "0123456789ab"},
      {"fermeture sans marque", {"abc", "def"}, 100, "abcdef"},
  };
  for (const Cas& c : cas) {
    TEcoute ecoute(1);
    std::thread pair([&] {
      const int connexion = ::accept(ecoute.Socket, nullptr, nullptr);
      for (const std::string& morceau : c.Morceaux) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::send(connexion, morceau.data(), morceau.size(), MSG_NOSIGNAL);
      }
      ::close(connexion);
    });
    TClientTcpBloquant client;
    ASSERT_TRUE(client.Connecter(cBoucleLocale, ecoute.Port, 1000)) << c.Nom;
    std::string tampon(c.Tampon, '\0');
    const size_t recu = client.Recevoir(tampon.data(), tampon.size(), "\r\n\r\n", 2000);
    pair.join();
    EXPECT_EQ(tampon.substr(0, recu), c.Attendu) << c.Nom;
    EXPECT_EQ(client.Erreur(), 0) << c.Nom;
  }
}

}  // namespace

}  // namespace ClientTcpBloquantTest
