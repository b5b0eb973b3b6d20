#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace VlmUtilitaireHttpBulletinEtReleveTest {

using namespace VlmUtilitaireHttpBulletinEtReleve;

constexpr TColor Rgb(int32_t ARouge, int32_t AVert, int32_t ABleu) { return ARouge | (AVert << 8) | (ABleu << 16); }

struct CasTSL {
  const char* nom;
  TColor couleur;
  int32_t teinte;
  int32_t saturation;
  int32_t luminosite;
};

// Values of the usual colour dialog (hue, saturation, luminosity on 0..240).
const CasTSL kCasTSL[] = {
    {"noir", Rgb(0, 0, 0), 160, 0, 0},
    {"blanc", Rgb(255, 255, 255), 160, 0, 240},
    {"gris", Rgb(128, 128, 128), 160, 0, 120},
    {"rouge", Rgb(255, 0, 0), 0, 240, 120},
    {"vert", Rgb(0, 255, 0), 80, 240, 120},
    {"bleu", Rgb(0, 0, 255), 160, 240, 120},
    {"jaune", Rgb(255, 255, 0), 40, 240, 120},
    {"magenta", Rgb(255, 0, 255), 200, 240, 120},
    {"bleu marine", Rgb(0, 0, 128), 160, 240, 60},
    {"orange", Rgb(255, 128, 0), 20, 240, 120},
    {"rose pale", Rgb(255, 192, 203), 233, 240, 210},
    {"brun", Rgb(165, 42, 42), 0, 143, 97},
    // The high byte (system colours) does not count.
    {"octet haut", static_cast<TColor>(0x1F0000FF), 0, 240, 120},
};

TEST(VlmUtilitaireHttpBulletinEtReleve, RGBVersTSL) {
  for (const CasTSL& c : kCasTSL) {
    int32_t teinte = -1;
    int32_t saturation = -1;
    int32_t luminosite = -1;
    RGBVersTSL(c.couleur, teinte, saturation, luminosite);
    EXPECT_EQ(teinte, c.teinte) << c.nom;
    EXPECT_EQ(saturation, c.saturation) << c.nom;
    EXPECT_EQ(luminosite, c.luminosite) << c.nom;
  }
}

TEST(VlmUtilitaireHttpBulletinEtReleve, TSLVersRGB) {
  // The pure colours and the greys come back exactly.
  for (const CasTSL& c : kCasTSL) {
    if (c.couleur & 0xFF000000) continue;
    const TColor retour = TSLVersRGB(c.teinte, c.saturation, c.luminosite);
    int32_t teinte = 0;
    int32_t saturation = 0;
    int32_t luminosite = 0;
    RGBVersTSL(retour, teinte, saturation, luminosite);
    // Rounding on the 240 scale may move a component by one step at most.
    for (int decalage : {0, 8, 16}) {
      const int32_t attendu = (c.couleur >> decalage) & 0xFF;
      const int32_t obtenu = (retour >> decalage) & 0xFF;
      EXPECT_LE(std::abs(attendu - obtenu), 1) << c.nom << " composante " << decalage / 8;
    }
    EXPECT_EQ(luminosite, c.luminosite) << c.nom;
  }
  EXPECT_EQ(TSLVersRGB(0, 240, 120), Rgb(255, 0, 0));
  EXPECT_EQ(TSLVersRGB(80, 240, 120), Rgb(0, 255, 0));
  EXPECT_EQ(TSLVersRGB(160, 240, 120), Rgb(0, 0, 255));
  EXPECT_EQ(TSLVersRGB(160, 0, 120), Rgb(128, 128, 128));
  EXPECT_EQ(TSLVersRGB(0, 0, 240), Rgb(255, 255, 255));
  // Out of range values are brought into 0..240.
  EXPECT_EQ(TSLVersRGB(-5, 300, 120), Rgb(255, 0, 0));
  EXPECT_EQ(TSLVersRGB(0, 0, 500), Rgb(255, 255, 255));
}

TEST(VlmUtilitaireHttpBulletinEtReleve, CouleurTexteContrastee) {
  constexpr TColor blanc = Rgb(255, 255, 255);
  constexpr TColor noir = 0;
  struct Cas {
    const char* nom;
    TColor fond;
    TColor texte;
  };
  // Luminosity and hue of each background in the comments.
  const Cas kCas[] = {
      {"noir", Rgb(0, 0, 0), blanc},                  // L 0
      {"gris L 90", Rgb(96, 96, 96), blanc},          // L 90: dark whatever the hue
      {"gris L 91", Rgb(97, 97, 97), blanc},          // L 91, a grey's hue 160 reads dark
      {"gris L 151", Rgb(160, 160, 160), blanc},      // L 151, hue 160
      {"gris clair", Rgb(200, 200, 200), noir},       // L 188
      {"blanc", Rgb(255, 255, 255), noir},            // L 240
      {"jaune", Rgb(255, 255, 0), noir},              // hue 40, L 120
      {"rouge", Rgb(255, 0, 0), noir},                // hue 0, L 120
      {"cyan", Rgb(0, 255, 255), noir},               // hue 120: not above 120
      {"azur", Rgb(0, 128, 255), blanc},              // hue 140, L 120
      {"bleu", Rgb(0, 0, 255), blanc},                // hue 160, L 120
      {"bleu clair", Rgb(128, 128, 255), noir},       // hue 160, L 180
      {"vert fonce", Rgb(0, 128, 0), blanc},          // hue 80, L 60
      {"vert", Rgb(0, 255, 0), noir},                 // hue 80, L 120
  };
  for (const Cas& c : kCas) EXPECT_EQ(CouleurTexteContrastee(c.fond), c.texte) << c.nom;
}

}  // namespace VlmUtilitaireHttpBulletinEtReleveTest
