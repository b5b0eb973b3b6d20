#include "foundation/Type_ChaineCourte50.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/InformationApplication.h"

namespace Type_ChaineCourte50Test {

namespace {

std::string Hexa(const void* AOctets, size_t ATaille) {
  static const char kChiffres[] = "0123456789ABCDEF";
  std::string texte;
  for (size_t i = 0; i < ATaille; ++i) {
    const uint8_t o = static_cast<const uint8_t*>(AOctets)[i];
    texte += kChiffres[o >> 4];
    texte += kChiffres[o & 0x0F];
  }
  return texte;
}

std::string Numeros(const TypeVersion& AVersion) {
  return VersUtf8(Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(AVersion, u".", 0));
}

}  // namespace

TEST(Type_ChaineCourte50, Disposition) {
  TypeNetVersion v;
  v.DepuisTypeVersion(VersionProgramme());
  const auto* octets = reinterpret_cast<const uint8_t*>(&v);
  EXPECT_EQ(Hexa(octets, 8), "07564952414D454C");
  EXPECT_EQ(Hexa(octets + 8, 248), std::string(496, '0'));
  EXPECT_EQ(Hexa(octets + 256, 16), "15000000" "00000000" "00000000" "0F000000");
  EXPECT_EQ(TypeInfo_TypeNetVersion.Taille, 272);
  EXPECT_EQ(TypeInfo_TypeNetVersion.Champs[4].Offset, 268);
}

TEST(Type_ChaineCourte50, DepuisTypeVersionQuatreNumeros) {
  TypeNetVersion v;
  v.DepuisTypeVersion(Type_ProduitMorvaneKelsa::CreerVersion({7, 1}, u"QEL"));
  EXPECT_EQ(v.NoVersion, 7u);
  EXPECT_EQ(v.NoSousVersion, 1u);
  EXPECT_EQ(v.NoRelease, 0u);
  EXPECT_EQ(v.NoSousRelease, 0u);
  EXPECT_EQ(v.NomApplication.EnChaine(), u"QEL");

  v.DepuisTypeVersion(Type_ProduitMorvaneKelsa::CreerVersion({1, 2, 3, 4, 5}, Chaine(300, u'n')));
  EXPECT_EQ(v.NoSousRelease, 4u);
  EXPECT_EQ(v.NomApplication.EnChaine(), Chaine(255, u'n'));
}

TEST(Type_ChaineCourte50, EnTypeVersionHuitBits) {
  TypeNetVersion v;
  v.NomApplication = u"VIRAMEL";
  v.NoVersion = 300;
  v.NoSousVersion = 2;
  v.NoRelease = 0x1FF;
  v.NoSousRelease = 15;
  const TypeVersion version = v.EnTypeVersion();
  EXPECT_EQ(Numeros(version), "44.2.255.15");
  EXPECT_EQ(version.NomApplication, u"VIRAMEL");
}

}  // namespace Type_ChaineCourte50Test
