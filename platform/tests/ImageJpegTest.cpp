// JPEG images: what the encoder makes decodes whole with its dimensions,
// and everything else is refused with its reason: bytes that are no JPEG,
// nothing, a truncated image, an image beyond the dimensions, the size or
// the memory admitted, a progressive image with more scans than admitted.
#include "platform/ImageJpeg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Texte.h"

namespace ImageJpegTest {

// A gradient, so that the coded data are not trivial.
std::vector<uint8_t> Pixels(int32_t ALargeur, int32_t AHauteur, int32_t AComposantes) {
  std::vector<uint8_t> pixels;
  for (int32_t y = 0; y < AHauteur; ++y)
    for (int32_t x = 0; x < ALargeur; ++x)
      for (int32_t c = 0; c < AComposantes; ++c) pixels.push_back(static_cast<uint8_t>((x * 7 + y * 13 + c * 50) & 0xFF));
  return pixels;
}

std::vector<uint8_t> Image(int32_t ALargeur, int32_t AHauteur, int32_t AComposantes, bool AProgressive) {
  return EncoderImageJpeg(ALargeur, AHauteur, AComposantes, Pixels(ALargeur, AHauteur, AComposantes), 85,
                          AProgressive);
}

std::string Refus(const std::vector<uint8_t>& AOctets) {
  try {
    VerifierImageJpeg(AOctets.data(), AOctets.size());
  } catch (const EImageJpeg& e) {
    return VersUtf8(e.Message());
  }
  return "acceptée";
}

// The offset of the first marker FF AMarqueur among the header's segments
// (before the first scan's data).
size_t Marqueur(const std::vector<uint8_t>& AOctets, uint8_t AMarqueur) {
  for (size_t i = 2; i + 3 < AOctets.size();) {
    if (AOctets[i] != 0xFF) return AOctets.size();
    if (AOctets[i + 1] == AMarqueur) return i;
    i += 2 + (static_cast<size_t>(AOctets[i + 2]) << 8 | AOctets[i + 3]);
  }
  return AOctets.size();
}

TEST(ImageJpeg, LesImagesEncodeesSeDecodentEntieres) {
  struct Cas {
    int32_t Largeur, Hauteur, Composantes;
    bool Progressive;
  };
  for (const Cas& c : {Cas{1, 1, 3, false}, Cas{37, 21, 3, false}, Cas{64, 48, 3, true}, Cas{16, 9, 1, false},
                       Cas{33, 17, 1, true}}) {
    const std::vector<uint8_t> image = Image(c.Largeur, c.Hauteur, c.Composantes, c.Progressive);
    ASSERT_GE(image.size(), 4u);
    EXPECT_EQ(image[0], 0xFF);
    EXPECT_EQ(image[1], 0xD8);
    const TInfosImageJpeg infos = VerifierImageJpeg(image.data(), image.size());
    EXPECT_EQ(infos.Largeur, c.Largeur);
    EXPECT_EQ(infos.Hauteur, c.Hauteur);
    EXPECT_EQ(infos.Composantes, c.Composantes);
  }
  EXPECT_THROW(EncoderImageJpeg(2, 2, 3, std::vector<uint8_t>(11), 85, false), EImageJpeg);
}

TEST(ImageJpeg, RefusAvecSaRaison) {
  const std::vector<uint8_t> image = Image(40, 30, 3, false);

  std::vector<uint8_t> tronquee(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(image.size() * 2 / 3));

  // The frame header's height and width (big-endian, after the length and
  // the precision) set beyond the admitted side, then beyond the admitted
  // number of pixels with both sides admitted.
  const size_t sof = Marqueur(image, 0xC0);
  ASSERT_LT(sof, image.size());
  std::vector<uint8_t> tropHaute = image;
  tropHaute[sof + 5] = 0x23;  // 9000
  tropHaute[sof + 6] = 0x28;
  std::vector<uint8_t> tropDePixels = image;
  for (size_t k : {sof + 5, sof + 7}) {  // 8000 x 8000
    tropDePixels[k] = 0x1F;
    tropDePixels[k + 1] = 0x40;
  }

  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Octets;
    const char* Message;
  };
  const Cas cas[] = {
      {"vide", {}, "Image JPEG illisible : le flux est vide"},
      {"texte", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, "Image JPEG illisible : Not a JPEG file: starts with 0x47 0x49"},
      {"tronquee", tronquee, "Image JPEG illisible : Premature end of JPEG file"},
      {"trop haute", tropHaute,
       "Image JPEG illisible : l'image fait 40 x 9000 pixels, au plus 8192 de côté et 32000000 en tout sont admis"},
      {"trop de pixels", tropDePixels,
       "Image JPEG illisible : l'image fait 8000 x 8000 pixels, au plus 8192 de côté et 32000000 en tout sont admis"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Refus(c.Octets), c.Message) << c.Nom;

  // A progressive image keeps all its coefficients until its last scan:
  // 6000 x 5000 pixels of three components sampled alike need 180 MB,
  // refused before any scan is read.
  std::vector<uint8_t> progressive = Image(40, 30, 3, true);
  const size_t sof2 = Marqueur(progressive, 0xC2);
  ASSERT_LT(sof2, progressive.size());
  progressive[sof2 + 5] = 0x13;  // 5000
  progressive[sof2 + 6] = 0x88;
  progressive[sof2 + 7] = 0x17;  // 6000
  progressive[sof2 + 8] = 0x70;
  ASSERT_EQ(progressive[sof2 + 9], 3);
  progressive[sof2 + 11] = 0x11;  // the first component's sampling, as the others'
  EXPECT_EQ(Refus(progressive),
            "Image JPEG illisible : l'image de 6000 x 5000 pixels demande plus de 134217728 octets pour être décodée");

  // One byte beyond the admitted size, whatever it holds.
  std::vector<uint8_t> tropLong(cTailleMaxImageJpeg + 1, 0);
  std::copy(image.begin(), image.end(), tropLong.begin());
  EXPECT_EQ(Refus(tropLong), "Image JPEG illisible : le flux fait 16777217 octets, au plus 16777216 sont admis");
}

TEST(ImageJpeg, TropDePassesProgressives) {
  // The first scan of a progressive image (the DC coefficients) repeated:
  // the decoder passes over a repeated scan, and would go over the whole
  // image once more for each.
  const std::vector<uint8_t> image = Image(24, 16, 3, true);
  const size_t debut = Marqueur(image, 0xDA);
  ASSERT_LT(debut, image.size());
  size_t fin = debut + 2 + (static_cast<size_t>(image[debut + 2]) << 8 | image[debut + 3]);
  while (fin + 1 < image.size() &&
         !(image[fin] == 0xFF && image[fin + 1] != 0x00 && (image[fin + 1] < 0xD0 || image[fin + 1] > 0xD7)))
    ++fin;
  const std::vector<uint8_t> scan(image.begin() + static_cast<std::ptrdiff_t>(debut),
                                  image.begin() + static_cast<std::ptrdiff_t>(fin));
  auto repetee = [&](int32_t AFois) {
    std::vector<uint8_t> octets(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(fin));
    for (int32_t i = 0; i < AFois; ++i) octets.insert(octets.end(), scan.begin(), scan.end());
    octets.insert(octets.end(), image.begin() + static_cast<std::ptrdiff_t>(fin), image.end());
    return octets;
  };
  EXPECT_EQ(Refus(repetee(10)), "acceptée");
  EXPECT_EQ(Refus(repetee(cScansMaxImageJpeg)), "Image JPEG illisible : l'image progressive a plus de 100 passes");
}

}  // namespace ImageJpegTest
