#include "platform/CanevasImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CanevasImageTest {

TEST(CanevasImage, DimensionsRefusees) {
  const struct {
    int32_t Largeur, Hauteur;
  } cas[] = {{0, 10}, {10, 0}, {-1, 10}, {TCanevasImage::cCoteMax + 1, 10}, {10, TCanevasImage::cCoteMax + 1}};
  for (const auto& c : cas) EXPECT_THROW(TCanevasImage(c.Largeur, c.Hauteur), EImageError) << c.Largeur << "x" << c.Hauteur;
  EXPECT_NO_THROW(TCanevasImage(1, 1));
}

// What is drawn comes back from the PNG: its size, a white background, a
// filled rectangle of the colour given (0x00BBGGRR).
TEST(CanevasImage, PngRelu) {
  TCanevasImage canevas(40, 30);
  canevas.Couleur(0x0000FF);
  canevas.Rectangle(10, 10, 10, 10, true);
  canevas.Couleur(0xFF0000, 0.5);
  canevas.Rectangle(30, 0, 10, 10, true);
  canevas.Police(12);
  canevas.Couleur(0x000000);
  canevas.Texte(0, 20, u"Élève 12,5");
  const std::vector<uint8_t> png = canevas.EnPng();
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<uint8_t>{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}));
  const std::unique_ptr<TCanevasImage> relue = TCanevasImage::DepuisPng(png);
  EXPECT_EQ(relue->Largeur(), 40);
  EXPECT_EQ(relue->Hauteur(), 30);
  EXPECT_EQ(relue->Pixel(0, 0), 0xFFFFFF);
  EXPECT_EQ(relue->Pixel(15, 15), 0x0000FF);
  // Half blue over white.
  const TColor melange = relue->Pixel(35, 5);
  EXPECT_EQ(melange & 0xFF0000, 0xFF0000);
  EXPECT_NEAR(melange & 0xFF, 0x80, 2);
  EXPECT_THROW(relue->Pixel(40, 0), ERangeError);
  EXPECT_GT(canevas.LargeurTexte(u"Élève"), canevas.LargeurTexte(u"É"));
  EXPECT_GT(canevas.HauteurLigne(), 10.0);
}

TEST(CanevasImage, OctetsQuiNeSontPasUnPng) {
  for (const std::vector<uint8_t>& octets :
       {std::vector<uint8_t>{}, std::vector<uint8_t>{1, 2, 3}, std::vector<uint8_t>{0x89, 'P', 'N', 'G', 0x0D, 0x0A}}) {
    EXPECT_THROW(TCanevasImage::DepuisPng(octets), EImageError);
  }
}

}  // namespace CanevasImageTest
