#pragma once
// What the photos service's tests share: small real JPEG images and the
// bytes of the pupils' photos stream in hexadecimal, as the binary formatter
// writes them (link/tests/AidesReseau.h gives the hexadecimal of bytes).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "link/tests/AidesReseau.h"
#include "platform/ImageJpeg.h"

// A square image of ACote pixels whose colours start at ATeinte.
inline std::vector<uint8_t> PhotoEssai(int32_t ACote, uint8_t ATeinte = 0) {
  std::vector<uint8_t> pixels;
  for (int32_t i = 0; i < ACote * ACote * 3; ++i) pixels.push_back(static_cast<uint8_t>(ATeinte + i * 37));
  return EncoderImageJpeg(ACote, ACote, 3, pixels, 80, false);
}

// A 32-bit value as the binary formatter writes it (little-endian).
inline std::string Hexa32Essai(uint32_t AValeur) {
  return AidesReseau::Hexa({static_cast<uint8_t>(AValeur), static_cast<uint8_t>(AValeur >> 8),
                            static_cast<uint8_t>(AValeur >> 16), static_cast<uint8_t>(AValeur >> 24)});
}

// The stream of the pupils' photos: the count, then each pupil's ident and
// his photo (size, bytes).
inline std::string FluxPhotosEssai(const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& APhotos) {
  std::string texte = Hexa32Essai(static_cast<uint32_t>(APhotos.size()));
  for (const auto& [ident, photo] : APhotos)
    texte += Hexa32Essai(ident) + Hexa32Essai(static_cast<uint32_t>(photo.size())) + AidesReseau::Hexa(photo);
  return texte;
}
