#include "platform/SocketUdp.h"

#include <arpa/inet.h>
#include <errno.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BoucleMessages.h"

namespace SocketUdpTest {

using namespace std::chrono_literals;

const uint32_t kBouclageUdp = htonl(INADDR_LOOPBACK);

TEST(SocketUdp, DatagrammeEtExpediteur) {
  TSocketUdp recepteur, emetteur;
  std::vector<std::string> recus;
  std::vector<uint16_t> ports;
  recepteur.OnDonneesDisponibles = [&](TSocketUdp* AS) {
    char tampon[8];
    TSockAddrIn expediteur;
    const int32_t n = AS->RecevoirDe(tampon, sizeof(tampon), expediteur);
    recus.emplace_back(tampon, static_cast<size_t>(n));
    ports.push_back(ntohs(expediteur.sin_port));
    EXPECT_EQ(expediteur.sin_addr, kBouclageUdp);
  };
  ASSERT_TRUE(recepteur.Ouvrir(kBouclageUdp, 0));
  ASSERT_TRUE(emetteur.Ouvrir(kBouclageUdp, 0));
  ASSERT_NE(recepteur.PortLocal(), 0);
  emetteur.EnvoyerVers(kBouclageUdp, recepteur.PortLocal(), "un", 2);
  // Longer than the reader's buffer: it arrives cut.
  emetteur.EnvoyerVers(kBouclageUdp, recepteur.PortLocal(), "0123456789", 10);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return recus.size() == 2; }, 10s));
  EXPECT_EQ(recus, (std::vector<std::string>{"un", "01234567"}));
  EXPECT_EQ(ports, (std::vector<uint16_t>{emetteur.PortLocal(), emetteur.PortLocal()}));
}

TEST(SocketUdp, PortOccupeParLEvenementDErreur) {
  TSocketUdp premier, second;
  ASSERT_TRUE(premier.Ouvrir(kBouclageUdp, 0));
  std::vector<int32_t> codes;
  second.OnErreur = [&](TSocketUdp*, int32_t ACode) { codes.push_back(ACode); };
  EXPECT_FALSE(second.Ouvrir(kBouclageUdp, premier.PortLocal()));
  EXPECT_EQ(codes, (std::vector<int32_t>{EADDRINUSE}));
  EXPECT_FALSE(second.Ouvert());
  EXPECT_EQ(second.PortLocal(), 0);
}

}  // namespace SocketUdpTest
