#include "link/ExceptionsReseau.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/SocketUdp.h"

namespace ExceptionsReseauTest {

TEST(ExceptionsReseau, ConversionPortImpossible) {
  const EConversionPortImpossible e(u"service-inconnu");
  EXPECT_EQ(e.Message(),
            u"Impossible d'activer l'application sur le port 'service-inconnu'. Vérifier votre configuration réseau "
            u"ou essayer avec le n° de port correspondant.");
  EXPECT_EQ(e.GetTexte(), e.Message());
}

TEST(ExceptionsReseau, ActivationImpossibleNommeLeProgrammeQuiTientLePort) {
  TSocketUdp occupant;
  ASSERT_TRUE(occupant.Ouvrir(htonl(INADDR_LOOPBACK), 0));
  const Chaine programme = DepuisUtf8(std::filesystem::read_symlink("/proc/self/exe").filename().string());
  const EActivationImpossible e(UDP, occupant.PortLocal());
  EXPECT_EQ(e.Message(), u"Impossible d'activer l'application sur le port UDP " + DepuisUtf8(std::to_string(occupant.PortLocal())) +
                             u" car l'application " + programme + u" utilise ce port.");
  EXPECT_EQ(e.Protocole(), UDP);
  EXPECT_EQ(e.PortNum(), occupant.PortLocal());
}

TEST(ExceptionsReseau, ActivationImpossibleTexteStandard) {
  uint16_t port = 0;
  {
    TSocketUdp libere;
    ASSERT_TRUE(libere.Ouvrir(htonl(INADDR_LOOPBACK), 0));
    port = libere.PortLocal();
  }
  const EActivationImpossible e(TCP, port);
  EXPECT_EQ(e.Message(), u"Impossible d'activer l'application sur le port TCP " + DepuisUtf8(std::to_string(port)) +
                             u". Vérifier qu'il n'est pas déjà utilisé par une autre application.");
}

TEST(ExceptionsReseau, ErreurReseau) {
  const EErreurReseau e(10060, u"10.0.0.5");
  EXPECT_EQ(e.Message(), u"Une erreur réseau est survenue (\"(10060)\" sur le socket \"10.0.0.5\").");
  EXPECT_EQ(e.CodeErreur(), 10060);
  try {
    throw EErreurReseau(-2, u"");
  } catch (const EExceptionReseau& attrapee) {
    EXPECT_EQ(attrapee.Message(), u"Une erreur réseau est survenue (\"(-2)\" sur le socket \"\").");
  }
}

}  // namespace ExceptionsReseauTest
