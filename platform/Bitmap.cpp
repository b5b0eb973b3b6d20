#include "platform/Bitmap.h"

#include <array>
#include <climits>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TBitmap, TObject, []() -> TObject* { return new TBitmap(); })

namespace {

// BITMAPFILEHEADER (14 bytes) then BITMAPINFOHEADER (40 bytes).
constexpr int32_t cTailleEnteteFichier = 14;
constexpr int32_t cTailleEnteteInfo = 40;
constexpr uint16_t cSignatureBM = 0x4D42;
constexpr uint32_t cBI_RGB = 0;

void EcrireMot(uint8_t* ADest, uint16_t AValeur) {
  ADest[0] = uint8_t(AValeur);
  ADest[1] = uint8_t(AValeur >> 8);
}

void EcrireLong(uint8_t* ADest, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) ADest[i] = uint8_t(AValeur >> (8 * i));
}

uint16_t LireMot(const uint8_t* ASource) { return uint16_t(ASource[0] | (ASource[1] << 8)); }

uint32_t LireLong(const uint8_t* ASource) {
  return uint32_t(ASource[0]) | (uint32_t(ASource[1]) << 8) | (uint32_t(ASource[2]) << 16) |
         (uint32_t(ASource[3]) << 24);
}

[[noreturn]] void ImageInvalide() { throw EReadError(LoadResString(rsImageBitmapInvalide)); }

// Reads exactly ACount bytes, or refuses the image.
void LireExactement(TStream& AStream, void* ABuffer, int64_t ACount) {
  if (ACount <= 0) return;
  if (AStream.Read(ABuffer, static_cast<int32_t>(ACount)) != ACount) ImageInvalide();
}

}  // namespace

void TBitmap::SetSize(int32_t AWidth, int32_t AHeight) {
  if (AWidth <= 0 || AHeight <= 0) {
    FLargeur = 0;
    FHauteur = 0;
    FPixels.clear();
    return;
  }
  if (int64_t(AWidth) * AHeight > cPixelsMax) throw ERangeError(Format(LoadResString(rsImageTropGrande), {AWidth, AHeight}));
  FLargeur = AWidth;
  FHauteur = AHeight;
  FPixels.assign(size_t(AWidth) * size_t(AHeight), 0);
}

uint32_t TBitmap::GetPixel(int32_t AX, int32_t AY) const {
  if (AX < 0 || AY < 0 || AX >= FLargeur || AY >= FHauteur)
    throw ERangeError(Format(LoadResString(rsPixelHorsImage), {AX, AY}));
  return FPixels[size_t(AY) * size_t(FLargeur) + size_t(AX)];
}

void TBitmap::SetPixel(int32_t AX, int32_t AY, uint32_t ACouleur) {
  if (AX < 0 || AY < 0 || AX >= FLargeur || AY >= FHauteur)
    throw ERangeError(Format(LoadResString(rsPixelHorsImage), {AX, AY}));
  FPixels[size_t(AY) * size_t(FLargeur) + size_t(AX)] = ACouleur;
}

void TBitmap::Assign(const TBitmap& ASource) {
  if (&ASource == this) return;
  FLargeur = ASource.FLargeur;
  FHauteur = ASource.FHauteur;
  FPixels = ASource.FPixels;
}

bool TBitmap::Egale(const TBitmap& AAutre) const {
  return FLargeur == AAutre.FLargeur && FHauteur == AAutre.FHauteur && FPixels == AAutre.FPixels;
}

void TBitmap::SaveToStream(TStream& AStream) const {
  if (Empty()) return;
  const uint32_t taillePixels = uint32_t(FPixels.size()) * 4;
  std::vector<uint8_t> octets(size_t(cTailleEnteteFichier + cTailleEnteteInfo) + taillePixels);
  uint8_t* p = octets.data();
  EcrireMot(p, cSignatureBM);
  EcrireLong(p + 2, uint32_t(octets.size()));
  EcrireLong(p + 10, cTailleEnteteFichier + cTailleEnteteInfo);
  uint8_t* info = p + cTailleEnteteFichier;
  EcrireLong(info, cTailleEnteteInfo);
  EcrireLong(info + 4, uint32_t(FLargeur));
  // Rows from the bottom, as the format's positive height says.
  EcrireLong(info + 8, uint32_t(FHauteur));
  EcrireMot(info + 12, 1);
  EcrireMot(info + 14, 32);
  EcrireLong(info + 16, cBI_RGB);
  EcrireLong(info + 20, taillePixels);
  uint8_t* pixels = info + cTailleEnteteInfo;
  for (int32_t y = FHauteur - 1; y >= 0; --y)
    for (int32_t x = 0; x < FLargeur; ++x) {
      EcrireLong(pixels, FPixels[size_t(y) * size_t(FLargeur) + size_t(x)]);
      pixels += 4;
    }
  AStream.WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
}

void TBitmap::LoadFromStream(TStream& AStream) {
  const int64_t disponible = AStream.GetSize() - AStream.GetPosition();
  if (disponible <= 0) {
    SetSize(0, 0);
    return;
  }
  std::array<uint8_t, cTailleEnteteFichier + cTailleEnteteInfo> entete{};
  if (disponible < int64_t(entete.size())) ImageInvalide();
  LireExactement(AStream, entete.data(), int64_t(entete.size()));
  const uint8_t* info = entete.data() + cTailleEnteteFichier;
  if (LireMot(entete.data()) != cSignatureBM) ImageInvalide();
  const uint32_t debutPixels = LireLong(entete.data() + 10);
  const uint32_t tailleInfo = LireLong(info);
  const int32_t largeur = int32_t(LireLong(info + 4));
  const int32_t hauteurLue = int32_t(LireLong(info + 8));
  const uint16_t plans = LireMot(info + 12);
  const uint16_t bits = LireMot(info + 14);
  const uint32_t compression = LireLong(info + 16);
  if (tailleInfo < uint32_t(cTailleEnteteInfo) || plans != 1 || (bits != 24 && bits != 32) ||
      compression != cBI_RGB || largeur <= 0 || hauteurLue == 0 || hauteurLue == INT32_MIN)
    ImageInvalide();
  const bool depuisLeHaut = hauteurLue < 0;
  const int32_t hauteur = depuisLeHaut ? -hauteurLue : hauteurLue;
  if (int64_t(largeur) * hauteur > cPixelsMax) ImageInvalide();
  const int64_t octetsParLigne = ((int64_t(largeur) * bits + 31) / 32) * 4;
  const int64_t enTetes = cTailleEnteteFichier + cTailleEnteteInfo;
  if (debutPixels < enTetes || int64_t(debutPixels) - enTetes + octetsParLigne * hauteur > disponible - enTetes)
    ImageInvalide();
  // Skip a larger info header or a colour table up to the pixels.
  std::vector<uint8_t> ignore(size_t(debutPixels - enTetes));
  LireExactement(AStream, ignore.data(), int64_t(ignore.size()));
  std::vector<uint8_t> lignes(size_t(octetsParLigne * hauteur));
  LireExactement(AStream, lignes.data(), int64_t(lignes.size()));

  std::vector<uint32_t> pixels(size_t(largeur) * size_t(hauteur));
  for (int32_t ligne = 0; ligne < hauteur; ++ligne) {
    const uint8_t* source = lignes.data() + size_t(ligne) * size_t(octetsParLigne);
    const int32_t y = depuisLeHaut ? ligne : hauteur - 1 - ligne;
    for (int32_t x = 0; x < largeur; ++x) {
      uint32_t couleur;
      if (bits == 32) {
        couleur = LireLong(source + size_t(x) * 4);
      } else {
        const uint8_t* s = source + size_t(x) * 3;
        couleur = 0xFF000000u | (uint32_t(s[2]) << 16) | (uint32_t(s[1]) << 8) | s[0];
      }
      pixels[size_t(y) * size_t(largeur) + size_t(x)] = couleur;
    }
  }
  FLargeur = largeur;
  FHauteur = hauteur;
  FPixels = std::move(pixels);
}
