#include "ui/kit/UtilitairesCouleur.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/Bitmap.h"

namespace {

int32_t Arrondi(double AValeur) { return static_cast<int32_t>(std::lround(AValeur)); }

double Composante(double AP, double AQ, double AT) {
  if (AT < 0) AT += 1;
  if (AT > 1) AT -= 1;
  if (AT < 1.0 / 6) return AP + (AQ - AP) * 6 * AT;
  if (AT < 0.5) return AQ;
  if (AT < 2.0 / 3) return AP + (AQ - AP) * (2.0 / 3 - AT) * 6;
  return AP;
}

}  // namespace

uint32_t TUtilitairesCouleur::VersRGB(TColor ACouleur) {
  const uint32_t c = static_cast<uint32_t>(ACouleur);
  return (c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

TColor TUtilitairesCouleur::DepuisRGB(uint32_t ARGB) {
  return static_cast<TColor>((ARGB & 0xFF) << 16 | (ARGB & 0xFF00) | ((ARGB >> 16) & 0xFF));
}

void TUtilitairesCouleur::RGBtoHSL(TColor ACouleur, int32_t& AHue, int32_t& ALuminance, int32_t& ASaturation) {
  const uint32_t c = static_cast<uint32_t>(ACouleur);
  const double r = (c & 0xFF) / 255.0;
  const double g = ((c >> 8) & 0xFF) / 255.0;
  const double b = ((c >> 16) & 0xFF) / 255.0;
  const double max = std::max({r, g, b});
  const double min = std::min({r, g, b});
  const double l = (max + min) / 2;
  double h = 0;
  double s = 0;
  if (max != min) {
    const double d = max - min;
    s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
    if (max == r)
      h = (g - b) / d + (g < b ? 6 : 0);
    else if (max == g)
      h = (b - r) / d + 2;
    else
      h = (r - g) / d + 4;
    h *= 60;
  }
  AHue = Arrondi(h);
  ALuminance = Arrondi(l * 100);
  ASaturation = Arrondi(s * 100);
}

TColor TUtilitairesCouleur::HSLtoRGB(double AHue, double ASaturation, double ALuminance) {
  const double h = std::fmod(std::fmod(AHue, 360.0) + 360.0, 360.0) / 360.0;
  const double s = std::clamp(ASaturation, 0.0, 100.0) / 100;
  const double l = std::clamp(ALuminance, 0.0, 100.0) / 100;
  double r = l;
  double g = l;
  double b = l;
  if (s > 0) {
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    r = Composante(p, q, h + 1.0 / 3);
    g = Composante(p, q, h);
    b = Composante(p, q, h - 1.0 / 3);
  }
  return static_cast<TColor>(Arrondi(b * 255) << 16 | Arrondi(g * 255) << 8 | Arrondi(r * 255));
}

TColor TUtilitairesCouleur::CouleurDominante(const TBitmap& ABitmap) {
  std::unordered_map<uint32_t, int32_t> comptes;
  uint32_t meilleure = 0;
  int32_t meilleurCompte = 0;
  for (int32_t y = 0; y < ABitmap.Height(); ++y)
    for (int32_t x = 0; x < ABitmap.Width(); ++x) {
      const uint32_t rgb = ABitmap.GetPixel(x, y) & 0xFFFFFF;
      const int32_t compte = ++comptes[rgb];
      // Strictly more: the first colour to reach a count keeps it.
      if (compte > meilleurCompte) {
        meilleurCompte = compte;
        meilleure = rgb;
      }
    }
  return DepuisRGB(meilleure);
}
