#include "datacore/EntetesNetFichier.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/tests/HexFlux.h"

namespace EntetesNetFichierTest {

namespace {

template <size_t N>
std::string HexOctets(const std::array<uint8_t, N>& AOctets) {
  std::string s;
  char tampon[4];
  for (uint8_t o : AOctets) {
    std::snprintf(tampon, sizeof tampon, "%02X", o);
    s += tampon;
  }
  return s;
}

std::string Zeros(size_t ANombre) { return std::string(2 * ANombre, '0'); }

const char16_t kIdentifiant[] = u"{0F8E3B2A-1C4D-4E5F-8A9B-0C1D2E3F4A5B}";
// The identifier's 38 characters in ASCII.
const std::string kIdentifiantHex =
    "7B30463845334232412D314334442D344535462D384139422D3043314432453346344135427D";

}  // namespace

TEST(EntetesNetFichier, EnteteFichierOctets) {
  TypeEnteteNetFichier entete;
  entete.Signature = 0x0B50;
  entete.VersionFichier = 1;
  entete.SousVersionFichier = 1;
  entete.VersionBase.DepuisTypeVersion(Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 15}, u"VIRAMEL"));
  const std::string attendu = "500B" "01" "01" "07" "564952414D454C" + Zeros(248) +
                              "15000000" "00000000" "00000000" "0F000000";
  const TypeOctetsEnteteNetFichier octets = EntetesNetFichier::EnOctets(entete);
  EXPECT_EQ(HexOctets(octets), attendu);

  const TypeEnteteNetFichier relu = EntetesNetFichier::EnteteNetFichierDepuisOctets(octets.data());
  EXPECT_EQ(relu.Signature, 0x0B50);
  EXPECT_EQ(relu.VersionFichier, 1);
  EXPECT_EQ(relu.SousVersionFichier, 1);
  EXPECT_FALSE(relu.EstVersion10());
  const TypeVersion version = relu.VersionBase.EnTypeVersion();
  EXPECT_EQ(version.NomApplication, u"VIRAMEL");
  ASSERT_EQ(version.Numeros.Length(), 4);
  EXPECT_EQ(version.Numeros[0], 21);
  EXPECT_EQ(version.Numeros[3], 15);
}

TEST(EntetesNetFichier, VersionCourteCompleteeDeZeros) {
  TypeEnteteNetFichier entete;
  entete.VersionBase.DepuisTypeVersion(Type_ProduitMorvaneKelsa::CreerVersion({3, 2}, u""));
  const TypeOctetsEnteteNetFichier octets = EntetesNetFichier::EnOctets(entete);
  EXPECT_EQ(HexOctets(octets), "0000" "00" "00" + Zeros(256) + "03000000" "02000000" "00000000" "00000000");
}

TEST(EntetesNetFichier, EnteteBaseOctets) {
  TypeEnteteNetBase entete;
  entete.NombreNetDonnees = 3;
  EntetesNetFichier::SetIdentifiantBase(entete, kIdentifiant);
  const TypeOctetsEnteteNetBase octets = EntetesNetFichier::EnOctets(entete);
  EXPECT_EQ(HexOctets(octets), "03000000" "26" + kIdentifiantHex + "00");

  TypeEnteteNetBase relu;
  ASSERT_TRUE(EntetesNetFichier::EnteteNetBaseDepuisOctets(octets.data(), relu));
  EXPECT_EQ(relu.NombreNetDonnees, 3);
  EXPECT_EQ(EntetesNetFichier::GetIdentifiantBase(relu), kIdentifiant);
}

TEST(EntetesNetFichier, IdentifiantVideEtCompteNegatif) {
  TypeEnteteNetBase entete;
  entete.NombreNetDonnees = -1;
  const TypeOctetsEnteteNetBase octets = EntetesNetFichier::EnOctets(entete);
  EXPECT_EQ(HexOctets(octets), "FFFFFFFF" + Zeros(40));
  TypeEnteteNetBase relu;
  ASSERT_TRUE(EntetesNetFichier::EnteteNetBaseDepuisOctets(octets.data(), relu));
  EXPECT_EQ(relu.NombreNetDonnees, -1);
  EXPECT_EQ(EntetesNetFichier::GetIdentifiantBase(relu), u"");
}

TEST(EntetesNetFichier, IdentifiantTropLongCoupeA38) {
  TypeEnteteNetBase entete;
  EntetesNetFichier::SetIdentifiantBase(entete, Chaine(kIdentifiant) + u"XYZ");
  EXPECT_EQ(EntetesNetFichier::GetIdentifiantBase(entete), kIdentifiant);
  EXPECT_EQ(EntetesNetFichier::EnOctets(entete)[4], 38);
}

TEST(EntetesNetFichier, LongueurIdentifiantEndommageeRefusee) {
  TypeEnteteNetBase entete;
  entete.NombreNetDonnees = 7;
  TypeOctetsEnteteNetBase octets = EntetesNetFichier::EnOctets(entete);
  octets[4] = 39;
  TypeEnteteNetBase relu;
  EXPECT_FALSE(EntetesNetFichier::EnteteNetBaseDepuisOctets(octets.data(), relu));
  EXPECT_EQ(relu.NombreNetDonnees, 0);
}

TEST(EntetesNetFichier, Version10) {
  TypeEnteteNetFichier entete;
  entete.VersionFichier = 1;
  EXPECT_TRUE(entete.EstVersion10());
  entete.SousVersionFichier = 1;
  EXPECT_FALSE(entete.EstVersion10());
  entete.VersionFichier = 2;
  entete.SousVersionFichier = 0;
  EXPECT_FALSE(entete.EstVersion10());
}

}  // namespace EntetesNetFichierTest
