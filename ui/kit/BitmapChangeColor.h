#pragma once
// TBitmapChangeColor: recolours a bitmap from one colour set to another.
// The recorded correspondences (source colour -> destination colour) give
// their destination exactly; any other colour keeps its place between them:
// its value and saturation move along curves through the correspondences
// (and through 0 -> 0 and 1 -> 1), and its hue turns as much as the hue of
// the correspondence nearest to it. The transparent colour (fuchsia), greys
// (white and black among them) and fully transparent pixels are never
// touched, unless greys are asked for too. Colours are TColor (0x00BBGGRR).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Graphiques.h"

class TBitmap;

inline constexpr TColor clFuchsia = 0xFF00FF;

class TBitmapChangeColor {
 public:
  // Fuchsia transparent, greys left alone.
  TBitmapChangeColor();

  void AjouterCouleursEnCorrespondance(TColor ASource, TColor ADestination);
  // False for an empty bitmap; otherwise rewrites its pixels (alpha kept).
  bool ChangeImage(TBitmap& ABitmap);
  // The colour a pixel of ACouleur becomes (itself for the colours left
  // alone).
  TColor Convertir(TColor ACouleur);

  TColor CouleurTransparente = clFuchsia;
  bool IgnorerGris = true;

 private:
  struct TCorrespondance {
    TColor Source;
    TColor Destination;
  };
  TColor Calculer(TColor ACouleur) const;

  std::vector<TCorrespondance> FCorrespondances;
  // The recorded ones and those computed since.
  std::unordered_map<TColor, TColor> FConnues;
};
