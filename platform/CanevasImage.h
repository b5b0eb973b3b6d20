#pragma once
// TCanevasImage: an image in memory, 32 bits a pixel, on which the report
// engine draws lines, rectangles, polygons and texts (antialiased), then
// saves it as PNG. Coordinates are pixels from the top left corner, as
// doubles. Colours are the kit's TColor (0x00BBGGRR) with an opacity.
// Texts are drawn in the sans-serif face of the system's fonts.
//
// A PNG can also be read back into a canvas (the tests look at the pixels of
// the images the program sends). Not thread-safe; owned by its creator.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Graphiques.h"
#include "platform/Texte.h"

MK_EXCEPTION(EImageError, Exception);

class TCanevasImage {
 public:
  // The largest side accepted, in pixels.
  static constexpr int32_t cCoteMax = 8192;

  // A white image of ALargeur x AHauteur pixels. A side below 1 or above
  // cCoteMax raises EImageError "Dimensions d'image incorrectes (%d x %d)".
  TCanevasImage(int32_t ALargeur, int32_t AHauteur);
  ~TCanevasImage();
  TCanevasImage(const TCanevasImage&) = delete;
  TCanevasImage& operator=(const TCanevasImage&) = delete;

  // The image of a PNG file's bytes; bytes that are not a PNG raise
  // EImageError "Image PNG illisible".
  static std::unique_ptr<TCanevasImage> DepuisPng(const std::vector<uint8_t>& AOctets);

  int32_t Largeur() const { return FLargeur; }
  int32_t Hauteur() const { return FHauteur; }
  // The pixel as 0x00BBGGRR (opacity left out); outside the image raises
  // ERangeError.
  TColor Pixel(int32_t AX, int32_t AY) const;

  // ---- Pen and brush: what the next drawings use
  // AOpacite from 0 (transparent) to 1.
  void Couleur(TColor ACouleur, double AOpacite = 1.0);
  void Trait(double AEpaisseur, bool APointille = false);
  // Size in pixels of the text's em square.
  void Police(double ATaille, bool AGras = false);

  // ---- Drawings
  void Remplir(TColor ACouleur);
  void Ligne(double AX1, double AY1, double AX2, double AY2);
  void Rectangle(double AX, double AY, double ALargeur, double AHauteur, bool APlein);
  // A closed polygon through the points (x, y, x, y, ...).
  void Polygone(const std::vector<double>& APoints, bool APlein);
  void Disque(double AX, double AY, double ARayon);
  // The text's advance width and the line's height (ascent plus descent),
  // in the current font.
  double LargeurTexte(const Chaine& ATexte);
  double HauteurLigne();
  // The text with its box's top edge at AY; AAlignement places AX at the
  // box's left edge, centre or right edge. AAngle (degrees, anticlockwise)
  // turns the text around (AX, AY).
  void Texte(double AX, double AY, const Chaine& ATexte, TAlignment AAlignement = taLeftJustify,
             double AAngle = 0);

  // The image as a PNG file. Raises EImageError "Échec de l'écriture de
  // l'image PNG" when the encoder fails.
  std::vector<uint8_t> EnPng();

 private:
  struct TEtat;
  explicit TCanevasImage(std::unique_ptr<TEtat> AEtat);

  std::unique_ptr<TEtat> FEtat;
  int32_t FLargeur = 0;
  int32_t FHauteur = 0;
};
