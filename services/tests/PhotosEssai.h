#pragma once
// What the photos service's tests share: small real JPEG images and the
// bytes of the pupils' photos stream in hexadecimal, as the binary formatter
// writes them (link/tests/AidesReseau.h gives the hexadecimal of bytes).
#include <algorithm>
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

// A whole JPEG image of exactly ATaille bytes (at least a small image's):
// the small image with comment segments after its start marker, which a
// decoder reads past.
inline std::vector<uint8_t> PhotoEssaiDeTaille(size_t ATaille) {
  const std::vector<uint8_t> image = PhotoEssai(8);
  std::vector<uint8_t> photo(image.begin(), image.begin() + 2);
  size_t reste = ATaille - image.size();
  while (reste > 0) {
    // A segment is its marker, its length (which counts itself) and at most
    // 65533 bytes; the last one takes what is left, never less than its
    // own 4 bytes.
    size_t charge = std::min<size_t>(reste - 4, 65533);
    if (reste - 4 - charge > 0 && reste - 4 - charge < 4) charge -= 4;
    const size_t longueur = charge + 2;
    photo.insert(photo.end(), {0xFF, 0xFE, static_cast<uint8_t>(longueur >> 8), static_cast<uint8_t>(longueur)});
    photo.insert(photo.end(), charge, static_cast<uint8_t>('c'));
    reste -= 4 + charge;
  }
  photo.insert(photo.end(), image.begin() + 2, image.end());
  return photo;
}

// A 32-bit value as the binary formatter writes it (little-endian).
inline std::string Hexa32Essai(uint32_t AValeur) {
  return AidesReseau::Hexa({static_cast<uint8_t>(AValeur), static_cast<uint8_t>(AValeur >> 8),
                            static_cast<uint8_t>(AValeur >> 16), static_cast<uint8_t>(AValeur >> 24)});
}

// The bytes of the stream of the pupils' photos: the count, then each
// pupil's ident and his photo (size, bytes), 32-bit values little-endian.
inline std::vector<uint8_t> OctetsFluxPhotosEssai(
    const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& APhotos) {
  std::vector<uint8_t> octets;
  const auto valeur = [&](uint32_t AValeur) {
    for (int decalage = 0; decalage < 32; decalage += 8) octets.push_back(static_cast<uint8_t>(AValeur >> decalage));
  };
  valeur(static_cast<uint32_t>(APhotos.size()));
  for (const auto& [ident, photo] : APhotos) {
    valeur(ident);
    valeur(static_cast<uint32_t>(photo.size()));
    octets.insert(octets.end(), photo.begin(), photo.end());
  }
  return octets;
}

// The stream of the pupils' photos: the count, then each pupil's ident and
// his photo (size, bytes).
inline std::string FluxPhotosEssai(const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& APhotos) {
  std::string texte = Hexa32Essai(static_cast<uint32_t>(APhotos.size()));
  for (const auto& [ident, photo] : APhotos)
    texte += Hexa32Essai(ident) + Hexa32Essai(static_cast<uint32_t>(photo.size())) + AidesReseau::Hexa(photo);
  return texte;
}
