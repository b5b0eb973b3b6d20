#include "foundation/ChiffreurRC4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Hachage.h"

namespace ChiffreurRC4Test {

namespace {

using Octets = std::vector<uint8_t>;

std::string EnHex(const Octets& AOctets) {
  static const char kChiffres[] = "0123456789ABCDEF";
  std::string texte;
  for (uint8_t o : AOctets) {
    texte += kChiffres[o >> 4];
    texte += kChiffres[o & 15];
  }
  return texte;
}

// RFC 6229: the key 01 02 .. 10 and the first 32 bytes of its key stream.
const TypeCleChiffrement kCle = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const char* const kFlot = "9AC7CC9A609D1EF7B2932899CDE41B975248C4959014126A6E8A84F11D1A9E1C";

}  // namespace

TEST(ChiffreurRC4, FlotDeCleRfc6229) {
  TChiffreurRC4 chiffreur(kCle);
  EXPECT_EQ(EnHex(chiffreur.Chiffrer(Octets(32, 0))), kFlot);
  // Every encipherment starts again at the key stream's start.
  EXPECT_EQ(EnHex(chiffreur.Chiffrer(Octets(32, 0))), kFlot);
  EXPECT_EQ(chiffreur.Cle(), kCle);
}

TEST(ChiffreurRC4, AllerRetourSurLeMemeObjet) {
  TChiffreurRC4 chiffreur(kCle);
  const Octets clair = {'L', 'i', 'g', 'n', 'e', ' ', '4', '2'};
  const Octets chiffre = chiffreur.Chiffrer(clair);
  EXPECT_EQ(chiffre.size(), clair.size());
  EXPECT_NE(chiffre, clair);
  EXPECT_EQ(chiffreur.Dechiffrer(chiffre), clair);
  EXPECT_EQ(chiffreur.Dechiffrer(chiffre.data(), static_cast<int32_t>(chiffre.size())), clair);
  Octets sortie(chiffre.size());
  ASSERT_TRUE(chiffreur.TryDechiffrer(chiffre.data(), sortie.data(), static_cast<int32_t>(chiffre.size())));
  EXPECT_EQ(sortie, clair);
  EXPECT_FALSE(chiffreur.TryDechiffrer(chiffre.data(), sortie.data(), -1));
  EXPECT_EQ(chiffreur.Chiffrer(Octets{}), Octets{});
}

TEST(ChiffreurRC4, CleTexteEtTexteChiffreEnUtf8) {
  TChiffreurRC4 chiffreur(u"clé");
  EXPECT_EQ(chiffreur.Cle(), Hachage::MD5Chaine(u"clé"));
  TChiffreurRC4 memeCle(Hachage::MD5Chaine(u"clé"));
  const std::string utf8 = VersUtf8(u"élève");
  EXPECT_EQ(chiffreur.Chiffrer(u"élève"), memeCle.Chiffrer(Octets(utf8.begin(), utf8.end())));
  EXPECT_EQ(chiffreur.Chiffrer(u"élève").size(), 7u);
}

TEST(ChiffreurRC4, TailleDeSortieIncorrecteRefuseeSansToucherLaSortie) {
  TChiffreurRC4 chiffreur(kCle);
  const Octets clair(10, 0x41);
  for (int32_t tailleSortie : {9, 11}) {
    Octets sortie(16, 0xEE);
    try {
      chiffreur.Chiffrer(clair.data(), 10, tailleSortie, sortie.data());
      ADD_FAILURE() << tailleSortie;
    } catch (const EExceptionChiffrement& e) {
      EXPECT_EQ(e.Message(), u"Échec de l'opération de chiffrement");
    }
    EXPECT_EQ(sortie, Octets(16, 0xEE));
  }
  Octets sortie(10);
  chiffreur.Chiffrer(clair.data(), 10, 10, sortie.data());
  EXPECT_EQ(sortie, chiffreur.Chiffrer(clair));
}

TEST(ChiffreurRC4, ClesAleatoires) {
  TChiffreurRC4 a;
  TChiffreurRC4 b;
  EXPECT_NE(a.Cle(), b.Cle());
  const Octets clair(20, 0x5A);
  EXPECT_NE(a.Chiffrer(clair), b.Chiffrer(clair));
  EXPECT_EQ(a.Dechiffrer(a.Chiffrer(clair)), clair);
}

}  // namespace ChiffreurRC4Test
