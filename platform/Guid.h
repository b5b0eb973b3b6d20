#pragma once
// TGUID: a 16-byte identifier in its memory order (D1, D2, D3 little-endian,
// then the 8 bytes of D4), with its braced upper-case text form
// "{9F05F894-1D75-4419-9290-49726A62FAA8}". Interface identities are written
// as "{...}"_guid literals, checked at compile time.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Texte.h"

struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  uint8_t D4[8] = {0, 0, 0, 0, 0, 0, 0, 0};

  constexpr bool operator==(const TGUID& A) const {
    if (D1 != A.D1 || D2 != A.D2 || D3 != A.D3) return false;
    for (int i = 0; i < 8; ++i)
      if (D4[i] != A.D4[i]) return false;
    return true;
  }
  constexpr bool EstNul() const { return *this == TGUID{}; }
};

namespace guid_detail {
constexpr int Chiffre(char c) {
  return c >= '0' && c <= '9'   ? c - '0'
         : c >= 'A' && c <= 'F' ? c - 'A' + 10
         : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                : -1;
}
constexpr uint64_t Hexa(std::string_view s, size_t debut, size_t n) {
  uint64_t v = 0;
  for (size_t i = debut; i < debut + n; ++i) {
    const int d = Chiffre(s[i]);
    if (d < 0) throw "chiffre hexadecimal attendu dans le GUID";
    v = v * 16 + static_cast<uint64_t>(d);
  }
  return v;
}
}  // namespace guid_detail

// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" at compile time.
consteval TGUID operator""_guid(const char* s, size_t n) {
  const std::string_view t(s, n);
  if (n != 38 || t[0] != '{' || t[9] != '-' || t[14] != '-' || t[19] != '-' || t[24] != '-' ||
      t[37] != '}')
    throw "GUID mal forme";
  TGUID g;
  g.D1 = static_cast<uint32_t>(guid_detail::Hexa(t, 1, 8));
  g.D2 = static_cast<uint16_t>(guid_detail::Hexa(t, 10, 4));
  g.D3 = static_cast<uint16_t>(guid_detail::Hexa(t, 15, 4));
  g.D4[0] = static_cast<uint8_t>(guid_detail::Hexa(t, 20, 2));
  g.D4[1] = static_cast<uint8_t>(guid_detail::Hexa(t, 22, 2));
  for (int i = 0; i < 6; ++i) g.D4[2 + i] = static_cast<uint8_t>(guid_detail::Hexa(t, 25 + 2 * i, 2));
  return g;
}

// Braced upper-case form, 38 characters.
Chaine GUIDToString(const TGUID& AGuid);
// Reads the braced form (either case); raises EConvertError on a malformed text.
TGUID StringToGUID(ChaineVue AChaine);
bool TryStringToGUID(ChaineVue AChaine, TGUID& AGuid);
// A new random (version 4) GUID from the system's cryptographic source.
TGUID NouveauGUID();
// The 16 bytes in memory order.
void GUIDVersOctets(const TGUID& AGuid, uint8_t AOctets[16]);
TGUID GUIDDepuisOctets(const uint8_t AOctets[16]);

struct HashGUID {
  size_t operator()(const TGUID& AGuid) const noexcept;
};
// Orders GUIDs by their memory bytes.
struct InferieurGUID {
  bool operator()(const TGUID& A, const TGUID& B) const noexcept;
};
