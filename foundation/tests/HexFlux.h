#pragma once
// Test helpers: the bytes of a memory stream as upper-case hexadecimal, and a
// memory stream holding the bytes of a hexadecimal text (blanks ignored).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Flux.h"

inline std::string Hex(const TMemoryStream& AFlux) {
  std::string s;
  char tampon[4];
  for (uint8_t o : AFlux.Octets()) {
    std::snprintf(tampon, sizeof tampon, "%02X", o);
    s += tampon;
  }
  return s;
}

inline std::vector<uint8_t> OctetsDepuisHex(const std::string& AHex) {
  std::string chiffres;
  for (char c : AHex)
    if (c != ' ') chiffres += c;
  std::vector<uint8_t> octets;
  for (size_t i = 0; i + 1 < chiffres.size(); i += 2)
    octets.push_back(static_cast<uint8_t>(std::stoul(chiffres.substr(i, 2), nullptr, 16)));
  return octets;
}

// A memory stream positioned at 0 over the bytes of AHex.
inline void RemplirDepuisHex(TMemoryStream& AFlux, const std::string& AHex) {
  const std::vector<uint8_t> octets = OctetsDepuisHex(AHex);
  AFlux.SetSize(0);
  if (!octets.empty()) AFlux.Write(octets.data(), static_cast<int32_t>(octets.size()));
  AFlux.SetPosition(0);
}
