#include "platform/ProprietairePort.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/SocketUdp.h"
#include "platform/SocketsTcp.h"

namespace ProprietairePortTest {

namespace fs = std::filesystem;

Chaine NomDeCeProgramme() { return DepuisUtf8(fs::read_symlink("/proc/self/exe").filename().string()); }

TEST(ProprietairePort, CeProgrammeTientSesPorts) {
  TSocketUdp udp;
  ASSERT_TRUE(udp.Ouvrir(htonl(INADDR_LOOPBACK), 0));
  EXPECT_EQ(ProgrammeUtilisantPort(TypeProtocolePort::Udp, udp.PortLocal()), NomDeCeProgramme());

  TSocketServeurTcp tcp;
  tcp.Ouvrir(htonl(INADDR_LOOPBACK), 0);
  EXPECT_EQ(ProgrammeUtilisantPort(TypeProtocolePort::Tcp, tcp.Port()), NomDeCeProgramme());
}

TEST(ProprietairePort, PortLibreOuRacineIllisible) {
  uint16_t port = 0;
  {
    TSocketUdp libere;
    ASSERT_TRUE(libere.Ouvrir(htonl(INADDR_LOOPBACK), 0));
    port = libere.PortLocal();
  }
  EXPECT_EQ(ProgrammeUtilisantPort(TypeProtocolePort::Udp, port), u"");
  EXPECT_EQ(ProgrammeUtilisantPort(TypeProtocolePort::Tcp, 80, "/chemin/inexistant"), u"");
}

// A /proc of a few lines: the listening socket of port 0xC350 (50000) held by
// process 123, whose executable cannot be read (its command name is used);
// a connection from the same port held by process 77; a malformed line.
class RacineSimulee : public ::testing::Test {
 protected:
  void SetUp() override {
    FRacine = fs::temp_directory_path() / ("proprietaire-port-" + std::to_string(getpid()));
    fs::remove_all(FRacine);
    fs::create_directories(FRacine / "net");
    std::ofstream(FRacine / "net" / "tcp")
        << "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
           "   0: 0100007F:C350 0100007F:9C40 01 00000000:00000000 00:00000000 00000000  1000        0 555 1\n"
           "   1: 00000000:C350 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 4242 1\n"
           "   2: ligne:coupee\n";
    std::ofstream(FRacine / "net" / "udp")
        << "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when ref pointer drops\n"
           "   0: 00000000:0035 00000000:0000 07 00000000:00000000 00:00000000 00000000     0        0 0 2\n";
    Processus("77", "555", "client");
    Processus("123", "4242", "serveur");
    fs::create_directories(FRacine / "abc" / "fd");
  }
  void TearDown() override { fs::remove_all(FRacine); }
  void Processus(const std::string& APid, const std::string& AInode, const std::string& ANom) {
    fs::create_directories(FRacine / APid / "fd");
    fs::create_symlink("/dev/null", FRacine / APid / "fd" / "0");
    fs::create_symlink("socket:[" + AInode + "]", FRacine / APid / "fd" / "3");
    std::ofstream(FRacine / APid / "comm") << ANom << "\n";
  }
  fs::path FRacine;
};

TEST_F(RacineSimulee, LeProcessusQuiEcoutePasseDAbord) {
  EXPECT_EQ(ProgrammeUtilisantPort(TypeProtocolePort::Tcp, 50000, FRacine.string()), u"serveur");
}

TEST_F(RacineSimulee, SansEcouteUnAutreDetenteur) {
  fs::remove_all(FRacine / "123");
  EXPECT_EQ(ProgrammeUtilisantPort(TypeProtocolePort::Tcp, 50000, FRacine.string()), u"client");
}

TEST_F(RacineSimulee, InodeZeroOuAutreProtocole) {
  // Port 53 in udp has inode 0 (no socket of this system's users).
  EXPECT_EQ(ProgrammeUtilisantPort(TypeProtocolePort::Udp, 53, FRacine.string()), u"");
  EXPECT_EQ(ProgrammeUtilisantPort(TypeProtocolePort::Udp, 50000, FRacine.string()), u"");
}

TEST_F(RacineSimulee, ExecutableSupprimeGardeSonNom) {
  fs::create_symlink("/opt/serveur/ServeurPrincipal (deleted)", FRacine / "123" / "exe");
  EXPECT_EQ(ProgrammeUtilisantPort(TypeProtocolePort::Tcp, 50000, FRacine.string()), u"ServeurPrincipal");
}

}  // namespace ProprietairePortTest
