#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "ui/kit/BitmapChangeColor.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/UtilitairesCouleur.h"
#include "ui/kit/tests/KitEssai.h"

namespace CouleursKitTest {

using KitEssai::Pixel;

struct CasHsl {
  TColor Couleur;
  int32_t Teinte, Luminance, Saturation;
};

// Worked by hand from the definitions; TColor is 0x00BBGGRR.
TEST(UtilitairesCouleur, RGBtoHSLEnDegresEtPourcents) {
  const CasHsl cas[] = {
      {0xFF00FF, 300, 50, 100},  // fuchsia
      {0x0000FF, 0, 50, 100},    // red, in the low byte
      {0xFF0000, 240, 50, 100},  // blue, in the high byte
      {0xB3B3B3, 0, 70, 0},      // Souris CouleurMoyen1: a grey
      {0xFFFFFF, 0, 100, 0},
      {0x000000, 0, 0, 0},
      {0xF2F2FF, 0, 97, 100},   // Fraise CouleurLight
      {0x1C8C89, 62, 33, 67},   // Olive CouleurFoncee: r 137, g 140, b 28
  };
  for (const CasHsl& c : cas) {
    int32_t h = -1, l = -1, s = -1;
    TUtilitairesCouleur::RGBtoHSL(c.Couleur, h, l, s);
    EXPECT_EQ(h, c.Teinte) << std::hex << c.Couleur;
    EXPECT_EQ(l, c.Luminance) << std::hex << c.Couleur;
    EXPECT_EQ(s, c.Saturation) << std::hex << c.Couleur;
  }
}

TEST(UtilitairesCouleur, HSLtoRGBArrondiParCanal) {
  struct Cas {
    double Teinte, Saturation, Luminance;
    TColor Attendue;
  } cas[] = {
      {0, 100, 50, 0x0000FF},   {120, 100, 25, 0x008000}, {240, 100, 50, 0xFF0000},
      {300, 100, 50, 0xFF00FF}, {0, 0, 100, 0xFFFFFF},    {0, 0, 0, 0x000000},
      {420, 100, 50, 0x00FFFF},  // 60 degrees: yellow
      {0, -5, 50, 0x808080},     // a saturation below 0 counts as 0
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(c.Teinte, c.Saturation, c.Luminance), c.Attendue) << c.Teinte;
}

TEST(UtilitairesCouleur, CouleurDominantePremiereAuMeilleurCompte) {
  // B reaches 2 first, then A reaches 2: B keeps the lead.
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(KitEssai::Rangee({0x0000FF, 0x00FF00, 0x00FF00, 0x0000FF})),
            0x00FF00);
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(KitEssai::Rangee({0x123456, 0x654321, 0x654321})), 0x654321);
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(TBitmap()), 0);
}

TEST(BitmapChangeColor, CorrespondancesEtCouleursIntouchables) {
  const TJeuxCouleurs& olive = JeuxCouleurs::JeuDeNumero(4);
  const TJeuxCouleurs& fraise = JeuxCouleurs::JeuDeNumero(18);
  TBitmapChangeColor changement;
  const auto de = olive.Teintes();
  const auto vers = fraise.Teintes();
  for (size_t i = 0; i < de.size(); ++i) changement.AjouterCouleursEnCorrespondance(de[i], vers[i]);
  TBitmap image = KitEssai::Rangee({0x1C8C89, 0x66CCC9, 0xFF00FF, 0x808080, 0xFFFFFF, 0x000000, 0x50B0B0});
  ASSERT_TRUE(changement.ChangeImage(image));
  struct Cas {
    int32_t X;
    uint32_t Attendu;
  } cas[] = {
      {0, Pixel(0x2525CC)},  // Foncee -> Foncee
      {1, Pixel(0x9999FA)},  // Moyen1 -> Moyen1
      {2, Pixel(0xFF00FF)},  // the transparent colour
      {3, Pixel(0x808080)},  // a grey
      {4, Pixel(0xFFFFFF)},
      {5, Pixel(0x000000)},
  };
  for (const Cas& c : cas) EXPECT_EQ(image.GetPixel(c.X, 0), c.Attendu) << c.X;
  // A yellow of "Olive" that no correspondence names turns red as
  // "Fraise" does.
  const uint32_t autre = image.GetPixel(6, 0) & 0xFFFFFF;
  EXPECT_NE(autre, Pixel(0x50B0B0) & 0xFFFFFF);
  int32_t h = 0, l = 0, s = 0;
  TUtilitairesCouleur::RGBtoHSL(TUtilitairesCouleur::DepuisRGB(autre), h, l, s);
  EXPECT_TRUE(h <= 20 || h >= 340) << h;
  // Remembered: the same colour gives the same result again.
  EXPECT_EQ(changement.Convertir(0x50B0B0), TUtilitairesCouleur::DepuisRGB(autre));
  TBitmap vide;
  EXPECT_FALSE(changement.ChangeImage(vide));
}

TEST(BitmapChangeColor, AlphaGardeEtPixelsTransparentsIgnores) {
  TBitmapChangeColor changement;
  changement.AjouterCouleursEnCorrespondance(0x1C8C89, 0x2525CC);
  TBitmap image;
  image.SetSize(2, 1);
  image.SetPixel(0, 0, 0x80898C1Cu);  // half-transparent Olive Foncee
  image.SetPixel(1, 0, 0x00898C1Cu);  // fully transparent
  changement.ChangeImage(image);
  EXPECT_EQ(image.GetPixel(0, 0), 0x80CC2525u);
  EXPECT_EQ(image.GetPixel(1, 0), 0x00898C1Cu);
}

TEST(MKbsSkinData, PremierJeuEnregistreSansRecolorerPuisRecolore) {
  TMKbsSkinData skinData;
  EXPECT_FALSE(skinData.PorteJeuCouleurs());
  auto image = std::make_unique<TGraphicBitmap>();
  image->Image().Assign(KitEssai::Rangee({0x66CCC9, 0x999999}));
  TGraphic* propre = image.get();
  skinData.AjouterImage(u"essai", std::move(image));
  skinData.SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(4));
  EXPECT_TRUE(skinData.PorteJeuCouleurs());
  EXPECT_EQ(propre->Image().GetPixel(0, 0), Pixel(0x66CCC9));
  skinData.SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(18));
  EXPECT_EQ(skinData.GetImage(u"essai"), propre);
  EXPECT_EQ(propre->Image().GetPixel(0, 0), Pixel(0x9999FA));
  EXPECT_EQ(propre->Image().GetPixel(1, 0), Pixel(0x999999));
  EXPECT_EQ(skinData.SkinJeuxCouleurs().Nom, u"Fraise");
  EXPECT_EQ(skinData.GetImage(u"absente"), nullptr);
}

TEST(MKbsSkinData, OriginauxConservesRetourAuJeuExact) {
  TMKbsSkinData skinData;
  skinData.ConserverOriginaux = true;
  auto image = std::make_unique<TGraphicBitmap>();
  image->Image().Assign(KitEssai::Rangee({0x66CCC9, 0x50B0B0}));
  TGraphic* propre = image.get();
  skinData.AjouterImage(u"essai", std::move(image));
  skinData.SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(4));
  skinData.SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(18));
  skinData.SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(7));
  skinData.SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(4));
  // Back in the pictures' own set: the very pixels they had.
  EXPECT_EQ(propre->Image().GetPixel(0, 0), Pixel(0x66CCC9));
  EXPECT_EQ(propre->Image().GetPixel(1, 0), Pixel(0x50B0B0));
}

}  // namespace CouleursKitTest
