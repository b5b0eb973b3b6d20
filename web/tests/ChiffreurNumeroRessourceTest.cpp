#include "web/ChiffreurNumeroRessource.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Texte.h"

namespace ChiffreurNumeroRessourceTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

constexpr std::array<uint8_t, 16> kCle = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Tokens of a fixed key, to the byte (computed apart with another AES): the
// layout is four Feistel rounds over (number, zero), halves big-endian.
TEST(ChiffreurNumeroRessource, VecteursDeCleFixe) {
  TChiffreurNumeroRessource chiffreur(kCle);
  const struct {
    uint32_t Numero;
    const char* Jeton;
  } cas[] = {{1, "5B7F78AD549BD75E"},
             {42, "37E6916D1BDD61E7"},
             {123456, "C15E05D41F992368"},
             {0xFFFFFFFF, "278D86D1E1A1E351"}};
  for (const auto& c : cas) {
    EXPECT_EQ(U8(chiffreur.Chiffrer(c.Numero)), c.Jeton) << c.Numero;
    uint32_t numero = 0;
    EXPECT_EQ(chiffreur.Dechiffrer(DepuisUtf8(c.Jeton), numero), TypeDechiffrementNumeroRessource::Correct);
    EXPECT_EQ(numero, c.Numero);
  }
}

// Within a session a number always gives the same 16 upper-case
// hexadecimal characters; another session (another random key) another one;
// lower case reads too.
TEST(ChiffreurNumeroRessource, StableDansLaSessionDifferentAilleurs) {
  TChiffreurNumeroRessource session1;
  TChiffreurNumeroRessource session2;
  std::set<std::string> jetons;
  for (uint32_t n = 1; n <= 200; ++n) {
    const Chaine jeton = session1.Chiffrer(n);
    ASSERT_EQ(jeton.size(), 16u);
    for (const Char c : jeton) ASSERT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')) << U8(jeton);
    EXPECT_EQ(jeton, session1.Chiffrer(n));
    EXPECT_NE(jeton, session2.Chiffrer(n));
    jetons.insert(U8(jeton));
    uint32_t numero = 0;
    std::string minuscules = U8(jeton);
    for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(session1.Dechiffrer(DepuisUtf8(minuscules), numero), TypeDechiffrementNumeroRessource::Correct);
    EXPECT_EQ(numero, n);
  }
  EXPECT_EQ(jetons.size(), 200u);
}

// The old per-number stream cipher let one known pair forge every token;
// here a known pair tells nothing: flipping any bit of a good token, or
// another session's token, gives a token refused for its zero half, and
// texts that are not 16 hexadecimal characters are told apart.
TEST(ChiffreurNumeroRessource, JetonsAlteresEtMalFormes) {
  TChiffreurNumeroRessource session;
  TChiffreurNumeroRessource autre;
  const std::string jeton = U8(session.Chiffrer(1234));
  int refuses = 0;
  for (size_t i = 0; i < jeton.size(); ++i) {
    std::string altere = jeton;
    altere[i] = altere[i] == '0' ? '1' : '0';
    uint32_t numero = 99;
    if (session.Dechiffrer(DepuisUtf8(altere), numero) == TypeDechiffrementNumeroRessource::Altere) ++refuses;
    EXPECT_TRUE(numero == 0 || numero == 99);
  }
  EXPECT_EQ(refuses, 16);
  uint32_t numero = 7;
  EXPECT_EQ(session.Dechiffrer(autre.Chiffrer(1234), numero), TypeDechiffrementNumeroRessource::Altere);
  EXPECT_EQ(numero, 0u);
  for (const char* malForme : {"", "12", "5B7F78AD549BD75", "5B7F78AD549BD75E0", "5B7F78AD549BD75G", "1234 5678 9ABCDE",
                               "-B7F78AD549BD75E"}) {
    EXPECT_EQ(session.Dechiffrer(DepuisUtf8(malForme), numero), TypeDechiffrementNumeroRessource::NonHexadecimal)
        << malForme;
    EXPECT_EQ(numero, 0u);
  }
}

}  // namespace

}  // namespace ChiffreurNumeroRessourceTest
