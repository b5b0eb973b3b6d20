#pragma once
// TBitmap: an image held in memory as 32-bit pixels (0xAARRGGBB), saved and
// loaded in the Windows bitmap file format (uncompressed, 32 bits per pixel
// on save; 24 or 32 bits per pixel accepted on load). Images of the school
// base (signatures, stamps) travel and are stored in that form, so a save
// followed by a load gives back the same pixels.
//
// An empty image (no pixel) saves as no byte at all and a stream with no
// byte left loads as an empty image. Not thread-safe; owned by its creator.
#include <cstdint>
#include <vector>

#include "platform/Classe.h"

class TStream;

class TBitmap : public TObject {
  MK_CLASSE(TBitmap);

 public:
  TBitmap() = default;

  bool Empty() const { return FLargeur == 0 || FHauteur == 0; }
  int32_t Width() const { return FLargeur; }
  int32_t Height() const { return FHauteur; }
  // Resizes to AWidth x AHeight, every pixel 0; a zero or negative side
  // gives an empty image. More than cPixelsMax pixels raise ERangeError.
  void SetSize(int32_t AWidth, int32_t AHeight);
  // A pixel outside the image raises ERangeError.
  uint32_t GetPixel(int32_t AX, int32_t AY) const;
  void SetPixel(int32_t AX, int32_t AY, uint32_t ACouleur);
  // Copies the size and pixels of ASource.
  void Assign(const TBitmap& ASource);
  bool Egale(const TBitmap& AAutre) const;

  // Writes the image at the stream's position (nothing for an empty image).
  void SaveToStream(TStream& AStream) const;
  // Reads an image from the stream's position; an exhausted stream gives an
  // empty image. A stream that does not hold a bitmap of a supported kind
  // raises EReadError "Image bitmap invalide" and leaves the image unchanged.
  void LoadFromStream(TStream& AStream);

  // The largest image accepted: 64 million pixels.
  static constexpr int64_t cPixelsMax = 64ll * 1024 * 1024;

 private:
  int32_t FLargeur = 0;
  int32_t FHauteur = 0;
  // Row by row from the top.
  std::vector<uint32_t> FPixels;
};
