#pragma once
// The kit's colour utilities over TColor (0x00BBGGRR). Hue, saturation and
// luminance are in degrees (0 to 360) and percent (0 to 100), not the 0 to
// 240 scale of the web pages.
#include <cstdint>

#include "platform/Graphiques.h"

class TBitmap;

class TUtilitairesCouleur {
 public:
  // Each result rounded to a whole number.
  static void RGBtoHSL(TColor ACouleur, int32_t& AHue, int32_t& ALuminance, int32_t& ASaturation);
  // Values outside their range are brought back into it; each channel of
  // the result is rounded.
  static TColor HSLtoRGB(double AHue, double ASaturation, double ALuminance);
  // The colour (TColor, alpha left out) found on the most pixels; on a tie
  // the colour that first reached the highest count, pixels taken row by
  // row from the top. 0 (black) for an empty bitmap.
  static TColor CouleurDominante(const TBitmap& ABitmap);
  // TColor <-> 0x00RRGGBB.
  static uint32_t VersRGB(TColor ACouleur);
  static TColor DepuisRGB(uint32_t ARGB);
};
