#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"

#include <algorithm>

namespace VlmUtilitaireHttpBulletinEtReleve {

namespace {

constexpr int32_t cTSLMax = 240;
constexpr int32_t cRGBMax = 255;
constexpr int32_t cTeinteIndefinie = cTSLMax * 2 / 3;  // 160

constexpr TColor cBlanc = 0x00FFFFFF;
constexpr TColor cNoir = 0x00000000;

int32_t Rouge(TColor ACouleur) { return ACouleur & 0xFF; }
int32_t Vert(TColor ACouleur) { return (ACouleur >> 8) & 0xFF; }
int32_t Bleu(TColor ACouleur) { return (ACouleur >> 16) & 0xFF; }

int32_t Borner(int32_t AValeur, int32_t AMin, int32_t AMax) { return std::clamp(AValeur, AMin, AMax); }

// One component on the 0 to 240 scale from the two magic values of the
// dialog's conversion; the hue is read in sixths (40) and thirds (80).
int32_t TeinteVersComposante(int32_t AM1, int32_t AM2, int32_t ATeinte) {
  if (ATeinte < 0) ATeinte += cTSLMax;
  if (ATeinte > cTSLMax) ATeinte -= cTSLMax;
  if (ATeinte < cTSLMax / 6) return AM1 + ((AM2 - AM1) * ATeinte + cTSLMax / 12) / (cTSLMax / 6);
  if (ATeinte < cTSLMax / 2) return AM2;
  if (ATeinte < cTSLMax * 2 / 3)
    return AM1 + ((AM2 - AM1) * (cTSLMax * 2 / 3 - ATeinte) + cTSLMax / 12) / (cTSLMax / 6);
  return AM1;
}

int32_t VersRGB(int32_t AComposante) {
  return Borner((AComposante * cRGBMax + cTSLMax / 2) / cTSLMax, 0, cRGBMax);
}

}  // namespace

void RGBVersTSL(TColor ACouleur, int32_t& ATeinte, int32_t& ASaturation, int32_t& ALuminosite) {
  const int32_t r = Rouge(ACouleur);
  const int32_t v = Vert(ACouleur);
  const int32_t b = Bleu(ACouleur);
  const int32_t max = std::max({r, v, b});
  const int32_t min = std::min({r, v, b});
  ALuminosite = ((max + min) * cTSLMax + cRGBMax) / (2 * cRGBMax);
  if (max == min) {
    ASaturation = 0;
    ATeinte = cTeinteIndefinie;
    return;
  }
  const int32_t ecart = max - min;
  if (ALuminosite <= cTSLMax / 2)
    ASaturation = (ecart * cTSLMax + (max + min) / 2) / (max + min);
  else
    ASaturation = (ecart * cTSLMax + (2 * cRGBMax - max - min) / 2) / (2 * cRGBMax - max - min);
  const int32_t deltaR = ((max - r) * (cTSLMax / 6) + ecart / 2) / ecart;
  const int32_t deltaV = ((max - v) * (cTSLMax / 6) + ecart / 2) / ecart;
  const int32_t deltaB = ((max - b) * (cTSLMax / 6) + ecart / 2) / ecart;
  if (r == max)
    ATeinte = deltaB - deltaV;
  else if (v == max)
    ATeinte = cTSLMax / 3 + deltaR - deltaB;
  else
    ATeinte = cTSLMax * 2 / 3 + deltaV - deltaR;
  if (ATeinte < 0) ATeinte += cTSLMax;
  if (ATeinte > cTSLMax) ATeinte -= cTSLMax;
}

TColor TSLVersRGB(int32_t ATeinte, int32_t ASaturation, int32_t ALuminosite) {
  ATeinte = Borner(ATeinte, 0, cTSLMax);
  ASaturation = Borner(ASaturation, 0, cTSLMax);
  ALuminosite = Borner(ALuminosite, 0, cTSLMax);
  int32_t r = 0;
  int32_t v = 0;
  int32_t b = 0;
  if (ASaturation == 0) {
    r = v = b = VersRGB(ALuminosite);
  } else {
    const int32_t m2 = ALuminosite <= cTSLMax / 2
                           ? (ALuminosite * (cTSLMax + ASaturation) + cTSLMax / 2) / cTSLMax
                           : ALuminosite + ASaturation - (ALuminosite * ASaturation + cTSLMax / 2) / cTSLMax;
    const int32_t m1 = 2 * ALuminosite - m2;
    r = VersRGB(TeinteVersComposante(m1, m2, ATeinte + cTSLMax / 3));
    v = VersRGB(TeinteVersComposante(m1, m2, ATeinte));
    b = VersRGB(TeinteVersComposante(m1, m2, ATeinte - cTSLMax / 3));
  }
  return static_cast<TColor>(r | (v << 8) | (b << 16));
}

TColor CouleurTexteContrastee(TColor ACouleurFond) {
  int32_t teinte = 0;
  int32_t saturation = 0;
  int32_t luminosite = 0;
  RGBVersTSL(ACouleurFond, teinte, saturation, luminosite);
  if (luminosite <= 90 || (luminosite < 161 && teinte > 120)) return cBlanc;
  return cNoir;
}

}  // namespace VlmUtilitaireHttpBulletinEtReleve
