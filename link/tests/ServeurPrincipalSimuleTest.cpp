// The simulated main server in its own role, driven by frames written by
// hand: what it reads of them and the exact bytes of what it answers, over
// TCP and over UDP. The client side of the same vectors is checked by the
// tests of the frames, the records and the transports.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "link/tests/AidesReseau.h"
#include "platform/BoucleMessages.h"
#include "platform/SocketUdp.h"
#include "platform/SocketsTcp.h"

namespace ServeurPrincipalSimuleTest {

using namespace std::chrono_literals;
using AidesReseau::DepuisHexa;
using AidesReseau::Hexa;
using AidesReseau::LireTrames;
using AidesReseau::Octets;
using AidesReseau::TTrameLue;

const uint32_t kBouclageSimule = htonl(INADDR_LOOPBACK);

// Plain frames written by hand: version 1, format 1, int32 size, then a
// zlib stream of one stored block (78 01, 01, length, its complement, the
// message, its Adler-32).
//
// The keep-alive message of connection 1: header only, code 0, GE_Unique.
const char* const kTrameMaintien =
    "0101" "1A000000"
    "7801" "01" "0F00" "F0FF"
    "0100" "00000000" "01000000" "02" "00000000"
    "00310005";
// CM_DEMANDER_HOST (3) from connection 1.
const char* const kTrameDemanderHost =
    "0101" "1A000000"
    "7801" "01" "0F00" "F0FF"
    "0100" "03000000" "01000000" "02" "00000000"
    "00580008";
// CM_DECONNEXION (0xA0001) from connection 1: cause 5, 7 zeros, no date.
const char* const kTrameDeconnexion =
    "0101" "2A000000"
    "7801" "01" "1F00" "E0FF"
    "0100" "01000A00" "01000000" "02" "10000000"
    "05" "00000000000000" "0000000000000000"
    "033C0025";
// The presence request (code 1) broadcast (GE_Diffusion): kind 4, the
// name "VIRAMEL" as a 10-character short string.
const char* const kTrameDemandePresence =
    "0101" "26000000"
    "7801" "01" "1B00" "E4FF"
    "0100" "01000000" "00000000" "05" "0C000000"
    "04" "07" "564952414D454C" "000000"
    "107C022F";
// CM_DEMANDER_HOST over UDP, to no connection in particular.
const char* const kTrameDemanderHostUdp =
    "0101" "1A000000"
    "7801" "01" "0F00" "F0FF"
    "0100" "03000000" "00000000" "02" "00000000"
    "004F0007";

std::string ZerosSimule(size_t ANombreOctets) { return std::string(2 * ANombreOctets, '0'); }

std::string PortEnHexa(uint16_t APort) {
  const uint8_t octets[2] = {static_cast<uint8_t>(APort), static_cast<uint8_t>(APort >> 8)};
  return Hexa(octets, 2);
}

// The 402-byte record the server gives of itself, its TCP port at 83.
std::string HostServeurSimuleEnHexa(uint16_t APortTcp) {
  return "0F" "4261736553696D756C65652E766462" + ZerosSimule(35) +       // NomFichier "BaseSimulee.vdb"
         "0D" "5365727665757253696D756C65" + ZerosSimule(18) +          // Host "ServeurSimule", at 51
         PortEnHexa(APortTcp) +                                         // PortTCP, at 83
         "16" "536572766575725072696E636970616C53696D756C65" +          // VersionBase, at 85:
         ZerosSimule(233) +                                             //   "ServeurPrincipalSimule"
         "15000000" "00000000" "00000000" "0F000000"                    //   21.0.0.15
         "07000000"                                                     // IdentProfilServeur, at 357
         "26" "7B35453044334332412D374134312D344334332D394136422D3246314538443743364235417D" +
         ZerosSimule(2);                                                // IdentifiantBase, at 361
}

// A TCP peer written by hand: sends the bytes it is given and keeps what it
// receives.
class TPairTcpBrut {
 public:
  explicit TPairTcpBrut(uint16_t APort) {
    Socket.OnConnexion = [this](TCustomSocketTcp*) { Connecte = true; };
    Socket.OnLecture = [this](TCustomSocketTcp* AS) {
      uint8_t tampon[4096];
      const int32_t n = AS->ReceiveBuf(tampon, sizeof(tampon));
      if (n > 0) Recu.insert(Recu.end(), tampon, tampon + n);
    };
    Socket.OuvrirAdresse(kBouclageSimule, APort);
  }
  void Envoyer(const Octets& AOctets) {
    ASSERT_EQ(Socket.SendBuf(AOctets.data(), static_cast<int32_t>(AOctets.size())),
              static_cast<int32_t>(AOctets.size()));
  }
  // The frames received so far, once ANombre have come whole.
  std::vector<TTrameLue> Trames(size_t ANombre) {
    const bool arrivees = TraiterMessagesJusqua([&] { return NombreTramesEntieres() >= ANombre; }, 20s);
    EXPECT_TRUE(arrivees) << "frames waited for: " << ANombre;
    return arrivees ? LireTrames(Recu) : std::vector<TTrameLue>();
  }
  TSocketClientTcp Socket;
  bool Connecte = false;
  Octets Recu;

 private:
  size_t NombreTramesEntieres() const {
    size_t nombre = 0, position = 0;
    while (Recu.size() - position >= 6) {
      const uint32_t taille = Recu[position + 2] | Recu[position + 3] << 8 | Recu[position + 4] << 16 |
                              static_cast<uint32_t>(Recu[position + 5]) << 24;
      if (Recu.size() - position - 6 < taille) break;
      position += 6 + taille;
      ++nombre;
    }
    return nombre;
  }
};

// A UDP peer written by hand: sends the frames it is given to the server's
// port and keeps each datagram it receives.
class TPairUdpBrut {
 public:
  explicit TPairUdpBrut(uint16_t APort) : FPort(APort) {
    Socket.OnDonneesDisponibles = [this](TSocketUdp* AS) {
      Octets datagramme(20482);
      TSockAddrIn expediteur;
      const int32_t n = AS->RecevoirDe(datagramme.data(), static_cast<int32_t>(datagramme.size()), expediteur);
      datagramme.resize(static_cast<size_t>(std::max(n, 0)));
      Datagrammes.push_back(std::move(datagramme));
    };
  }
  bool Ouvrir() { return Socket.Ouvrir(kBouclageSimule, 0); }
  void Envoyer(const char* AHexa) {
    const Octets trame = DepuisHexa(AHexa);
    Socket.EnvoyerVers(kBouclageSimule, FPort, trame.data(), static_cast<int32_t>(trame.size()));
  }
  TSocketUdp Socket;
  std::vector<Octets> Datagrammes;

 private:
  uint16_t FPort;
};

TEST(ServeurPrincipalSimule, LitLesTramesTcpEcritesALaMainEtRepondOctetPourOctet) {
  AidesReseau::TServeurSimuleEssai serveur;
  ASSERT_TRUE(serveur.Demarrer());
  TPairTcpBrut pair(serveur.PortTcp);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return pair.Connecte; }, 20s));
  ASSERT_EQ(serveur.AttendreLigne("CONNEXION tcp"), "CONNEXION tcp 1");

  // Two frames in one segment.
  Octets deux = DepuisHexa(kTrameMaintien);
  const Octets demande = DepuisHexa(kTrameDemanderHost);
  deux.insert(deux.end(), demande.begin(), demande.end());
  pair.Envoyer(deux);
  EXPECT_EQ(serveur.AttendreLigne("RECU"), "RECU tcp 1 0 0");
  EXPECT_EQ(serveur.AttendreLigne("RECU"), "RECU tcp 1 CM_DEMANDER_HOST 0");

  // Its host record: a plain frame whose zlib stream (default level) holds
  // the message to connection 1.
  std::vector<TTrameLue> trames = pair.Trames(1);
  ASSERT_EQ(trames.size(), 1u);
  EXPECT_EQ(Hexa(pair.Recu.data(), 2), "0101");
  EXPECT_EQ(static_cast<size_t>(trames[0].Taille), pair.Recu.size() - 6);
  EXPECT_EQ(Hexa(pair.Recu.data() + 6, 2), "789C");
  EXPECT_EQ(Hexa(trames[0].Message), "0100" "06000000" "01000000" "02" "92010000" +
                                         HostServeurSimuleEnHexa(serveur.PortTcp));

  // Its keep-alive and its disconnection (cause 9, no date), sent to every
  // connection.
  EXPECT_EQ(serveur.Commande("maintien"), "OK");
  EXPECT_EQ(serveur.Commande("deconnecter 9"), "OK");
  trames = pair.Trames(3);
  ASSERT_EQ(trames.size(), 3u);
  EXPECT_EQ(Hexa(trames[1].Message), "0100" "00000000" "00000000" "00" "00000000");
  EXPECT_EQ(Hexa(trames[2].Message), "0100" "01000A00" "00000000" "00" "10000000"
                                     "09" "00000000000000" "0000000000000000");

  pair.Envoyer(DepuisHexa(kTrameDeconnexion));
  EXPECT_EQ(serveur.AttendreLigne("RECU"), "RECU tcp 1 CM_DECONNEXION 16 cause=5");

  // A frame too long is reported with the link's own text.
  pair.Envoyer(DepuisHexa("0101" "0100800C"));
  EXPECT_EQ(serveur.AttendreLigne("MAUVAIS"),
            "MAUVAIS tcp 1 Exception (Taille erronée !) pendant le décodége de l'ordre");
}

// In its automatic mode, each newcomer gets unasked its connection
// identifier (CM_ENVOYER_IDENT_CONNEXION: parent 0, then its number), then
// the host record, as a main server sends them; the second connection its
// own number.
TEST(ServeurPrincipalSimule, EnModeAutomatiqueDitAChaqueArrivantSonNumeroPuisSonHost) {
  AidesReseau::TServeurSimuleEssai serveur;
  ASSERT_TRUE(serveur.Demarrer({"--automatique"}));
  for (const char* numero : {"01000000", "02000000"}) {
    TPairTcpBrut pair(serveur.PortTcp);
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return pair.Connecte; }, 20s));
    const std::vector<TTrameLue> trames = pair.Trames(2);
    ASSERT_EQ(trames.size(), 2u);
    EXPECT_EQ(Hexa(trames[0].Message), std::string("0100" "02001100") + numero + "02" "08000000" "00000000" + numero);
    EXPECT_EQ(Hexa(trames[1].Message), "0100" "06000000" + std::string(numero) + "02" "92010000" +
                                           HostServeurSimuleEnHexa(serveur.PortTcp));
  }
}

TEST(ServeurPrincipalSimule, RepondALaPresenceEtALaDemandeDeHostSurUdp) {
  AidesReseau::TServeurSimuleEssai serveur;
  ASSERT_TRUE(serveur.Demarrer());
  TPairUdpBrut pair(serveur.PortUdp);
  std::vector<Octets>& datagrammes = pair.Datagrammes;
  ASSERT_TRUE(pair.Ouvrir());

  pair.Envoyer(kTrameDemandePresence);
  EXPECT_EQ(serveur.AttendreLigne("RECU"), "RECU udp 1 CM_DEMANDE_PRESENCE 12 genre=4 nom=VIRAMEL");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return datagrammes.size() == 1; }, 20s));
  // One frame per datagram: CM_SIGNALER_PRESENCE (2) to peer 1.
  std::vector<TTrameLue> trames = LireTrames(datagrammes[0]);
  ASSERT_EQ(trames.size(), 1u);
  EXPECT_EQ(Hexa(trames[0].Message), "0100" "02000000" "01000000" "02" "00000000");

  pair.Envoyer(kTrameDemanderHostUdp);
  EXPECT_EQ(serveur.AttendreLigne("RECU"), "RECU udp 1 CM_DEMANDER_HOST 0");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return datagrammes.size() == 2; }, 20s));
  trames = LireTrames(datagrammes[1]);
  ASSERT_EQ(trames.size(), 1u);
  EXPECT_EQ(Hexa(trames[0].Message), "0100" "06000000" "01000000" "02" "92010000" +
                                         HostServeurSimuleEnHexa(serveur.PortTcp));
}

// With --host-sans-base its host records name no base (a main server heard
// before its base is known) until "nommerbase"; the rest of the record is
// the same.
TEST(ServeurPrincipalSimule, SonHostNeNommeSaBaseQuApresNommerbase) {
  AidesReseau::TServeurSimuleEssai serveur;
  ASSERT_TRUE(serveur.Demarrer({"--host-sans-base"}));
  TPairUdpBrut pair(serveur.PortUdp);
  std::vector<Octets>& datagrammes = pair.Datagrammes;
  ASSERT_TRUE(pair.Ouvrir());
  pair.Envoyer(kTrameDemandePresence);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return datagrammes.size() == 1; }, 20s));
  const std::string entete = "0100" "06000000" "01000000" "02" "92010000";
  const std::string host = HostServeurSimuleEnHexa(serveur.PortTcp);
  pair.Envoyer(kTrameDemanderHostUdp);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return datagrammes.size() == 2; }, 20s));
  std::vector<TTrameLue> trames = LireTrames(datagrammes[1]);
  ASSERT_EQ(trames.size(), 1u);
  EXPECT_EQ(Hexa(trames[0].Message), entete + ZerosSimule(51) + host.substr(51 * 2));
  EXPECT_EQ(serveur.Commande("nommerbase"), "OK");
  pair.Envoyer(kTrameDemanderHostUdp);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return datagrammes.size() == 3; }, 20s));
  trames = LireTrames(datagrammes[2]);
  ASSERT_EQ(trames.size(), 1u);
  EXPECT_EQ(Hexa(trames[0].Message), entete + host);
}

}  // namespace ServeurPrincipalSimuleTest
