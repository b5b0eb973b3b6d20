#include "platform/CompressionZlib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Texte.h"

namespace CompressionZlibTest {

std::vector<uint8_t> OctetsZlibHexa(const std::string& AHexa) {
  std::vector<uint8_t> octets;
  for (size_t i = 0; i + 1 < AHexa.size(); i += 2) octets.push_back(static_cast<uint8_t>(std::stoul(AHexa.substr(i, 2), nullptr, 16)));
  return octets;
}

std::string TexteDe(const std::vector<uint8_t>& AOctets) { return std::string(AOctets.begin(), AOctets.end()); }

// "hello" in a stored (uncompressed) deflate block: header 78 01, block
// header 01 (final, stored), length 0005 and its complement FFFA, the bytes,
// then the Adler-32 0x062C0215 (a = 1 + 532 = 0x215, b = 1580 = 0x62C).
const char* const kHelloStocke = "7801" "010500FAFF" "68656C6C6F" "062C0215";
// The same at the default level (header 78 9C).
const char* const kHelloDefaut = "789C" "CB48CDC9C90700" "062C0215";

TEST(CompressionZlib, DecompresseLesVecteursDeReference) {
  for (const char* hexa : {kHelloStocke, kHelloDefaut}) {
    const auto flux = OctetsZlibHexa(hexa);
    EXPECT_EQ(TexteDe(DecompresserZlib(flux.data(), flux.size(), 1000)), "hello") << hexa;
  }
}

TEST(CompressionZlib, CompresseAuNiveauParDefautAvecEnTete) {
  EXPECT_EQ(CompresserZlib("hello", 5), OctetsZlibHexa(kHelloDefaut));
  // Nothing at all still makes a whole stream.
  const auto vide = CompresserZlib(nullptr, 0);
  EXPECT_TRUE(DecompresserZlib(vide.data(), vide.size(), 0).empty());
}

TEST(CompressionZlib, AllerRetourDUnGrandBloc) {
  std::vector<uint8_t> donnees(3 * 1024 * 1024 + 17);
  uint32_t graine = 12345;
  for (size_t i = 0; i < donnees.size(); ++i) {
    graine = graine * 1103515245u + 12345u;
    donnees[i] = (i % 7 == 0) ? static_cast<uint8_t>(graine >> 24) : static_cast<uint8_t>(i / 1000);
  }
  const auto compresse = CompresserZlib(donnees.data(), donnees.size());
  EXPECT_LT(compresse.size(), donnees.size());
  EXPECT_EQ(DecompresserZlib(compresse.data(), compresse.size(), donnees.size()), donnees);
}

TEST(CompressionZlib, PlafondDeLaDecompression) {
  const auto flux = OctetsZlibHexa(kHelloDefaut);
  EXPECT_EQ(DecompresserZlib(flux.data(), flux.size(), 5).size(), 5u);
  try {
    DecompresserZlib(flux.data(), flux.size(), 4);
    FAIL() << "plafond ignoré";
  } catch (const EZDecompressionError& e) {
    EXPECT_EQ(e.Message(), u"Données décompressées au-delà de 4 octets");
  }
  // A small stream that expands to 16 MiB stops at the ceiling.
  const std::vector<uint8_t> zeros(16 * 1024 * 1024);
  const auto bombe = CompresserZlib(zeros.data(), zeros.size());
  EXPECT_LT(bombe.size(), 32u * 1024);
  EXPECT_THROW(DecompresserZlib(bombe.data(), bombe.size(), 1024 * 1024), EZDecompressionError);
}

TEST(CompressionZlib, FluxIncorrects) {
  struct Cas {
    const char* nom;
    std::string hexa;
    const char16_t* message;
  };
  const std::string stocke = kHelloStocke;
  const Cas kCas[] = {
      {"vide", "", u"Flux compressé tronqué"},
      {"sans somme de contrôle", stocke.substr(0, stocke.size() - 8), u"Flux compressé tronqué"},
      {"somme fausse", stocke.substr(0, stocke.size() - 2) + "16", u"Flux compressé corrompu (incorrect data check)"},
      {"en-tête faux", "7802" + stocke.substr(4), u"Flux compressé corrompu (incorrect header check)"},
      {"octet après la fin", stocke + "00", u"Données en trop après la fin du flux compressé"},
  };
  for (const auto& c : kCas) {
    const auto flux = OctetsZlibHexa(c.hexa);
    try {
      DecompresserZlib(flux.data(), flux.size(), 1000);
      ADD_FAILURE() << c.nom;
    } catch (const EZDecompressionError& e) {
      EXPECT_EQ(e.Message(), c.message) << c.nom;
    }
  }
}

// Raw deflate at level 1: the "deflate" coding of the HTTP answers. The
// vectors were taken apart by hand from RFC 1951: "hello hello hello" is one
// final block of fixed codes (header bits 1, 01), the literals "hello ",
// then a match of length 11 at distance 6, then the end of block.
struct TCasDeflateBrut {
  const char* Texte;
  const char* Hexa;
};
const TCasDeflateBrut kCasDeflateBrut[] = {
    {"hello hello hello", "CB48CDC9C957C8409000"},
    {"hello", "CB48CDC9C90700"},
    // Nothing at all: one empty final block of fixed codes.
    {"", "0300"},
};

TEST(CompressionZlib, DeflateBrutVecteurs) {
  for (const auto& cas : kCasDeflateBrut) {
    const std::string texte = cas.Texte;
    EXPECT_EQ(CompresserDeflateBrut(texte.data(), texte.size()), OctetsZlibHexa(cas.Hexa)) << cas.Texte;
    const auto attendu = OctetsZlibHexa(cas.Hexa);
    EXPECT_EQ(TexteDe(DecompresserDeflateBrut(attendu.data(), attendu.size(), 100)), texte) << cas.Texte;
  }
}

TEST(CompressionZlib, DeflateBrutAllerRetourIncompressible) {
  // Random bytes grow a little: the output grows past its first guess.
  std::vector<uint8_t> donnees(200 * 1024 + 3);
  uint32_t graine = 987654321;
  for (auto& octet : donnees) {
    graine = graine * 1103515245u + 12345u;
    octet = static_cast<uint8_t>(graine >> 24);
  }
  const auto compresse = CompresserDeflateBrut(donnees.data(), donnees.size());
  EXPECT_EQ(DecompresserDeflateBrut(compresse.data(), compresse.size(), donnees.size()), donnees);
  // A zlib stream is not raw deflate data.
  const auto zlib = OctetsZlibHexa(kHelloDefaut);
  EXPECT_THROW(DecompresserDeflateBrut(zlib.data(), zlib.size(), 100), EZDecompressionError);
}

// A stream many times smaller than its data: the output is inflated again,
// larger, until it fits, and the ceiling is still met to the byte.
TEST(CompressionZlib, SortieBienAuDelaDeLEstimation) {
  std::vector<uint8_t> donnees(4 * 1024 * 1024 + 5, 0x2A);
  donnees.back() = 0x01;
  const auto zlib = CompresserZlib(donnees.data(), donnees.size());
  const auto brut = CompresserDeflateBrut(donnees.data(), donnees.size());
  ASSERT_LT(zlib.size() * 64, donnees.size());
  struct Cas {
    const char* nom;
    const std::vector<uint8_t>& flux;
    std::vector<uint8_t> (*decompresser)(const void*, size_t, size_t);
  };
  const Cas kCas[] = {{"zlib", zlib, DecompresserZlib}, {"brut", brut, DecompresserDeflateBrut}};
  for (const Cas& c : kCas) {
    EXPECT_EQ(c.decompresser(c.flux.data(), c.flux.size(), donnees.size()), donnees) << c.nom;
    try {
      c.decompresser(c.flux.data(), c.flux.size(), donnees.size() - 1);
      ADD_FAILURE() << c.nom;
    } catch (const EZDecompressionError& e) {
      EXPECT_EQ(e.Message(), u"Données décompressées au-delà de " + DepuisUtf8(std::to_string(donnees.size() - 1)) +
                                 u" octets")
          << c.nom;
    }
  }
}

}  // namespace CompressionZlibTest
