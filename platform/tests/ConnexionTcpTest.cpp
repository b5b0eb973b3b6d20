#include "platform/ConnexionTcp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/BoucleMessages.h"

namespace ConnexionTcpTest {

using namespace std::chrono_literals;

namespace {

// A connection that only sends, and counts the ends of its sending.
class TConnexionEnvoiEssai : public TConnexionTcp {
 public:
  using TConnexionTcp::TConnexionTcp;
  int EnvoisTermines = 0;

 protected:
  void SurLigne(const std::string&) override {}
  void SurLigneTropLongue() override {}
  void SurDonnees() override {}
  void SurEnvoiTermine() override { ++EnvoisTermines; }
};

}  // namespace

// A head and its body go out as one piece, in order, whatever the system
// takes at once: what it does not take waits, and what is sent meanwhile
// goes behind it.
TEST(ConnexionTcp, TeteEtCorpsDansLOrdre) {
  TSocketServeurTcp serveur;
  std::shared_ptr<TConnexionEnvoiEssai> connexion;
  serveur.OnAcceptation = [&](std::unique_ptr<TSocketClientTcp> ASocket) {
    connexion = std::make_shared<TConnexionEnvoiEssai>(std::move(ASocket));
    connexion->Demarrer();
  };
  serveur.Ouvrir(htonl(INADDR_LOOPBACK), 0);
  TSocketClientTcp client;
  bool connecte = false;
  client.OnConnexion = [&](TCustomSocketTcp*) { connecte = true; };
  client.OuvrirAdresse(htonl(INADDR_LOOPBACK), serveur.Port());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return connecte && connexion != nullptr; }, 10s));

  const std::string tete = "HTTP/1.1 200 OK\r\nContent-Length: 4194304\r\n\r\n";
  std::string corps(4 << 20, '\0');
  for (size_t i = 0; i < corps.size(); ++i) corps[i] = static_cast<char>('a' + i * 7 % 26);
  // The client reads nothing yet: the system takes part of the body only.
  ASSERT_TRUE(connexion->Envoyer(tete, corps));
  EXPECT_TRUE(connexion->EnvoiEnCours());
  ASSERT_TRUE(connexion->Envoyer("fin", {}));
  std::string recu;
  client.OnLecture = [&](TCustomSocketTcp* AS) {
    char tampon[65536];
    int32_t lus = 0;
    while ((lus = AS->ReceiveBuf(tampon, sizeof(tampon))) > 0) recu.append(tampon, static_cast<size_t>(lus));
  };
  client.SetLectureSuspendue(false);
  const size_t attendus = tete.size() + corps.size() + 3;
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return recu.size() >= attendus && connexion->EnvoisTermines > 0; }, 30s))
      << recu.size();
  EXPECT_EQ(recu.size(), attendus);
  EXPECT_TRUE(recu == tete + corps + "fin");
  EXPECT_EQ(connexion->EnvoisTermines, 1);
  EXPECT_EQ(connexion->OctetsEnvoyesTotal(), attendus);
  connexion->Fermer();
}

}  // namespace ConnexionTcpTest
