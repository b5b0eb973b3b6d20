#pragma once
// Little-endian integers at a byte position, as every record of the link
// writes them: never by casting a structure onto the bytes, which would tie
// the layout to this compiler's alignment.
#include <cstdint>
#include <cstring>
#include <vector>

using TypeOctets = std::vector<uint8_t>;

namespace OctetsReseau {

inline void EcrireMot(uint8_t* AOctets, uint16_t AValeur) {
  AOctets[0] = static_cast<uint8_t>(AValeur);
  AOctets[1] = static_cast<uint8_t>(AValeur >> 8);
}
inline void EcrireCardinal(uint8_t* AOctets, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets[i] = static_cast<uint8_t>(AValeur >> (8 * i));
}
inline void EcrireEntier(uint8_t* AOctets, int32_t AValeur) { EcrireCardinal(AOctets, static_cast<uint32_t>(AValeur)); }
inline void EcrireReel(uint8_t* AOctets, double AValeur) {
  uint64_t bits;
  std::memcpy(&bits, &AValeur, sizeof bits);
  for (int i = 0; i < 8; ++i) AOctets[i] = static_cast<uint8_t>(bits >> (8 * i));
}

inline uint16_t LireMot(const uint8_t* AOctets) {
  return static_cast<uint16_t>(AOctets[0] | (static_cast<uint16_t>(AOctets[1]) << 8));
}
inline uint32_t LireCardinal(const uint8_t* AOctets) {
  uint32_t valeur = 0;
  for (int i = 3; i >= 0; --i) valeur = (valeur << 8) | AOctets[i];
  return valeur;
}
inline int32_t LireEntier(const uint8_t* AOctets) { return static_cast<int32_t>(LireCardinal(AOctets)); }
inline double LireReel(const uint8_t* AOctets) {
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | AOctets[i];
  double valeur;
  std::memcpy(&valeur, &bits, sizeof valeur);
  return valeur;
}

}  // namespace OctetsReseau
