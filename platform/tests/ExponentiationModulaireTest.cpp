// Modular exponentiation on 2048-bit numbers held least significant byte
// first, and the generated pairs of exponents.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/ExponentiationModulaire.h"

namespace ExponentiationModulaireTest {

TypeNombre2048 Petit(uint32_t AValeur) {
  TypeNombre2048 nombre{};
  for (int i = 0; i < 4; ++i) nombre[i] = static_cast<uint8_t>(AValeur >> (8 * i));
  return nombre;
}

struct Cas {
  const char* nom;
  uint32_t base, exposant, module, attendu;
};
const Cas kCas[] = {
    {"classique", 4, 13, 497, 445},
    {"exposant nul", 12345, 0, 1000003, 1},
    {"base nulle", 0, 7, 101, 0},
    {"module sur trois octets", 0x10203, 65537, 0xFFFFF1, 0},
};

TEST(ExponentiationModulaire, PetitsNombres) {
  for (const Cas& c : kCas) {
    uint64_t attendu = 1 % c.module, base = c.base % c.module;
    for (uint32_t e = c.exposant; e > 0; e >>= 1, base = base * base % c.module) {
      if (e & 1) attendu = attendu * base % c.module;
    }
    TypeNombre2048 resultat{};
    ASSERT_TRUE(ExponentiationModulaire2048(Petit(c.base), Petit(c.exposant), Petit(c.module), resultat)) << c.nom;
    EXPECT_EQ(resultat, Petit(static_cast<uint32_t>(attendu))) << c.nom;
    if (c.attendu != 0) {
      EXPECT_EQ(attendu, c.attendu) << c.nom;
    }
  }
}

TEST(ExponentiationModulaire, ModulePairOuNulRefuse) {
  TypeNombre2048 resultat = Petit(99);
  EXPECT_FALSE(ExponentiationModulaire2048(Petit(3), Petit(5), Petit(0), resultat));
  EXPECT_FALSE(ExponentiationModulaire2048(Petit(3), Petit(5), Petit(100), resultat));
  EXPECT_EQ(resultat, Petit(99));
}

TEST(ExponentiationModulaire, PaireGenereeSeRepond) {
  TypePaireExposants2048 paire;
  ASSERT_TRUE(GenererPaireExposants2048(paire));
  // 2048 bits exactly: the top byte is set, the number odd.
  EXPECT_GE(paire.Module[255], 0x80);
  EXPECT_EQ(paire.Module[0] & 1, 1);
  EXPECT_EQ(paire.ExposantChiffrement, Petit(65537));
  TypeNombre2048 message{};
  for (int i = 0; i < 254; ++i) message[i] = static_cast<uint8_t>(i * 7 + 1);
  TypeNombre2048 chiffre{}, rendu{};
  ASSERT_TRUE(ExponentiationModulaire2048(message, paire.ExposantChiffrement, paire.Module, chiffre));
  EXPECT_NE(chiffre, message);
  ASSERT_TRUE(ExponentiationModulaire2048(chiffre, paire.ExposantDechiffrement, paire.Module, rendu));
  EXPECT_EQ(rendu, message);
  TypePaireExposants2048 autre;
  ASSERT_TRUE(GenererPaireExposants2048(autre));
  EXPECT_NE(autre.Module, paire.Module);
}

}  // namespace ExponentiationModulaireTest
