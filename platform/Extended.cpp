#include "platform/Extended.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kBiais = 16383;
constexpr int kExposantMax = 0x7FFF;
constexpr uint64_t kBitEntier = uint64_t{1} << 63;

void Ecrire(uint64_t ASignificande, uint16_t ASigneExposant, uint8_t AOctets[kTailleExtended]) {
  for (int i = 0; i < 8; ++i) AOctets[i] = static_cast<uint8_t>(ASignificande >> (8 * i));
  AOctets[8] = static_cast<uint8_t>(ASigneExposant);
  AOctets[9] = static_cast<uint8_t>(ASigneExposant >> 8);
}

// ASignificande rounded to nearest (ties to even) after dropping ADecalage
// low bits; ADecalage is 1..64.
uint64_t DecalerArrondi(uint64_t ASignificande, int ADecalage) {
  if (ADecalage >= 64) {
    // Only the rounding of the value itself remains: at most half of the
    // smallest step.
    return (ADecalage == 64 && ASignificande > kBitEntier) ? 1 : 0;
  }
  const uint64_t garde = uint64_t{1} << (ADecalage - 1);
  const uint64_t reste = ASignificande & ((garde << 1) - 1);
  uint64_t resultat = ASignificande >> ADecalage;
  if (reste > garde || (reste == garde && (resultat & 1) != 0)) ++resultat;
  return resultat;
}

}  // namespace

void ExtendedVersOctets(Extended AValeur, uint8_t AOctets[kTailleExtended]) {
  const uint16_t signe = std::signbit(AValeur) ? 0x8000 : 0;
  if (std::isnan(AValeur)) {
    Ecrire(kBitEntier | (kBitEntier >> 1), signe | kExposantMax, AOctets);
    return;
  }
  if (std::isinf(AValeur)) {
    Ecrire(kBitEntier, signe | kExposantMax, AOctets);
    return;
  }
  if (AValeur == 0) {
    Ecrire(0, signe, AOctets);
    return;
  }
  int exposant = 0;
  // AValeur = mantisse * 2^exposant with mantisse in [0.5, 1): the integer bit
  // of the stored significand is the mantissa's first bit.
  const Extended mantisse = std::frexp(std::fabs(AValeur), &exposant);
  // Exact (a power-of-two scaling) and below 2^64.
  const Extended echelle = std::ldexp(mantisse, 64);
  uint64_t significande = static_cast<uint64_t>(echelle);
  // Only a `long double` with more than 64 bits of significand leaves a
  // fraction here.
  const Extended reste = echelle - static_cast<Extended>(significande);
  if (reste > Extended{0.5} || (reste == Extended{0.5} && (significande & 1) != 0)) {
    if (++significande == 0) {
      significande = kBitEntier;
      ++exposant;
    }
  }
  int exposantStocke = exposant - 1 + kBiais;
  if (exposantStocke >= kExposantMax) {
    Ecrire(kBitEntier, signe | kExposantMax, AOctets);
    return;
  }
  if (exposantStocke <= 0) {
    // Below the smallest normal extended: a denormal with exponent 0, whose
    // value is significand * 2^(1 - 16383 - 63).
    significande = DecalerArrondi(significande, 1 - exposantStocke);
    exposantStocke = (significande & kBitEntier) != 0 ? 1 : 0;
  }
  Ecrire(significande, static_cast<uint16_t>(signe | exposantStocke), AOctets);
}

Extended ExtendedDepuisOctets(const uint8_t AOctets[kTailleExtended]) {
  uint64_t significande = 0;
  for (int i = 7; i >= 0; --i) significande = (significande << 8) | AOctets[i];
  const uint16_t signeExposant = static_cast<uint16_t>(AOctets[8] | (AOctets[9] << 8));
  const bool negatif = (signeExposant & 0x8000) != 0;
  const int exposant = signeExposant & kExposantMax;
  const bool bitEntier = (significande & kBitEntier) != 0;

  Extended valeur;
  if (exposant == kExposantMax) {
    if (bitEntier && (significande & ~kBitEntier) == 0)
      valeur = std::numeric_limits<Extended>::infinity();
    else
      valeur = std::numeric_limits<Extended>::quiet_NaN();
  } else if (exposant != 0 && !bitEntier) {
    valeur = std::numeric_limits<Extended>::quiet_NaN();
  } else {
    // Exponent 0 (denormals and pseudo-denormals) is read as exponent 1 with
    // the integer bit as stored, as the x87 unit does.
    const int exposantReel = (exposant == 0 ? 1 : exposant) - kBiais - 63;
    // Splitting the significand keeps the conversion exact where `long double`
    // holds 64 bits, and rounds once otherwise.
    const Extended haut = static_cast<Extended>(significande >> 32);
    const Extended bas = static_cast<Extended>(significande & 0xFFFFFFFFu);
    valeur = std::ldexp(haut, exposantReel + 32) + std::ldexp(bas, exposantReel);
  }
  return negatif ? -valeur : valeur;
}
