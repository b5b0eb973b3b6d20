// The in-memory image and its Windows bitmap file form: bytes written, a save
// followed by a load giving back the same pixels, 24-bit and top-down files
// read, empty images, and streams that hold no bitmap refused.
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Flux.h"

namespace BitmapTest {

namespace {

std::string Hex(const TMemoryStream& AFlux) {
  std::string s;
  char tampon[4];
  for (uint8_t o : AFlux.Octets()) {
    std::snprintf(tampon, sizeof tampon, "%02X", o);
    s += tampon;
  }
  return s;
}

void Remplir(TMemoryStream& AFlux, const std::string& AHex) {
  std::vector<uint8_t> octets;
  for (size_t i = 0; i + 1 < AHex.size(); i += 2) octets.push_back(uint8_t(std::stoul(AHex.substr(i, 2), nullptr, 16)));
  AFlux.SetSize(0);
  if (!octets.empty()) AFlux.Write(octets.data(), int32_t(octets.size()));
  AFlux.SetPosition(0);
}

// 2 x 1 pixels, 32 bits, rows from the bottom.
const std::string kEntete2x1 =
    "424D" "3E000000" "00000000" "36000000"  // file header: 62 bytes, pixels at 54
    "28000000" "02000000" "01000000" "0100" "2000" "00000000" "08000000"
    "00000000" "00000000" "00000000" "00000000";

}  // namespace

TEST(Bitmap, OctetsEcritsEtRelus) {
  TBitmap image;
  image.SetSize(2, 1);
  image.SetPixel(0, 0, 0xFF112233);
  image.SetPixel(1, 0, 0x00ABCDEF);
  TMemoryStream flux;
  image.SaveToStream(flux);
  EXPECT_EQ(Hex(flux), kEntete2x1 + "332211FF" "EFCDAB00");
  flux.SetPosition(0);
  TBitmap lue;
  lue.LoadFromStream(flux);
  EXPECT_TRUE(lue.Egale(image));
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
}

TEST(Bitmap, LignesDepuisLeBasEtAllerRetour) {
  TBitmap image;
  image.SetSize(3, 2);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 3; ++x) image.SetPixel(x, y, uint32_t(0x01000000 * (y + 1) + x));
  TMemoryStream flux;
  image.SaveToStream(flux);
  const std::string hex = Hex(flux);
  // The bottom row comes first.
  EXPECT_EQ(hex.substr(108, 8), "00000002");
  flux.SetPosition(0);
  TBitmap lue;
  lue.LoadFromStream(flux);
  EXPECT_EQ(lue.Width(), 3);
  EXPECT_EQ(lue.Height(), 2);
  EXPECT_TRUE(lue.Egale(image));
  TBitmap copie;
  copie.Assign(image);
  EXPECT_TRUE(copie.Egale(image));
}

TEST(Bitmap, VingtQuatreBitsEtDepuisLeHaut) {
  // 1 x 2 pixels, 24 bits (rows padded to 4 bytes), negative height: top row first.
  const std::string hex = "424D" "3E000000" "00000000" "36000000"
                          "28000000" "01000000" "FEFFFFFF" "0100" "1800" "00000000" "08000000"
                          "00000000" "00000000" "00000000" "00000000"
                          "0A0B0C00" "01020300";
  TMemoryStream flux;
  Remplir(flux, hex);
  TBitmap image;
  image.LoadFromStream(flux);
  ASSERT_EQ(image.Height(), 2);
  EXPECT_EQ(image.GetPixel(0, 0), 0xFF0C0B0Au);
  EXPECT_EQ(image.GetPixel(0, 1), 0xFF030201u);
}

TEST(Bitmap, ImageVide) {
  TBitmap vide;
  EXPECT_TRUE(vide.Empty());
  TMemoryStream flux;
  vide.SaveToStream(flux);
  EXPECT_EQ(flux.GetSize(), 0);
  TBitmap image;
  image.SetSize(1, 1);
  image.LoadFromStream(flux);
  EXPECT_TRUE(image.Empty());
  image.SetSize(4, 0);
  EXPECT_TRUE(image.Empty());
  EXPECT_THROW(image.GetPixel(0, 0), ERangeError);
  EXPECT_THROW(image.SetSize(100000, 100000), ERangeError);
}

TEST(Bitmap, FluxQuiNeSontPasDesImages) {
  const std::vector<std::string> mauvais = {
      "424D00",                                                     // cut short
      "5858" + kEntete2x1.substr(4) + "0000000000000000",           // no "BM"
      kEntete2x1 + "332211FF",                                      // pixels cut short
      kEntete2x1.substr(0, 56) + "0800" + kEntete2x1.substr(60) + "0000000000000000",  // 8 bits
      kEntete2x1.substr(0, 60) + "01000000" + kEntete2x1.substr(68) + "0000000000000000",  // compressed
      kEntete2x1.substr(0, 36) + "00000000" + kEntete2x1.substr(44) + "0000000000000000",  // no width
      kEntete2x1.substr(0, 36) + "FFFFFF7F" + "FFFFFF7F" + kEntete2x1.substr(52),        // too large
  };
  for (const std::string& hex : mauvais) {
    TMemoryStream flux;
    Remplir(flux, hex);
    TBitmap image;
    image.SetSize(1, 1);
    image.SetPixel(0, 0, 7);
    try {
      image.LoadFromStream(flux);
      ADD_FAILURE() << hex;
    } catch (const EReadError& erreur) {
      EXPECT_EQ(VersUtf8(erreur.Message()), "Image bitmap invalide") << hex;
    }
    EXPECT_EQ(image.GetPixel(0, 0), 7u) << "unchanged";
  }
}

}  // namespace BitmapTest
