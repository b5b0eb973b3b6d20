#include "platform/Guid.h"

#include <openssl/rand.h>

#include <cstring>

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

namespace {

constexpr char16_t kHexa[] = u"0123456789ABCDEF";

void AjouterHexa(Chaine& AResultat, uint64_t AValeur, int ANbChiffres) {
  for (int i = ANbChiffres - 1; i >= 0; --i) AResultat += kHexa[(AValeur >> (4 * i)) & 0xF];
}

int ChiffreHexa(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

bool LireHexa(ChaineVue AChaine, size_t ADebut, size_t ANb, uint64_t& AValeur) {
  AValeur = 0;
  for (size_t i = ADebut; i < ADebut + ANb; ++i) {
    const int d = ChiffreHexa(AChaine[i]);
    if (d < 0) return false;
    AValeur = AValeur * 16 + static_cast<uint64_t>(d);
  }
  return true;
}
}  // namespace

Chaine GUIDToString(const TGUID& AGuid) {
  Chaine s;
  s.reserve(38);
  s += u'{';
  AjouterHexa(s, AGuid.D1, 8);
  s += u'-';
  AjouterHexa(s, AGuid.D2, 4);
  s += u'-';
  AjouterHexa(s, AGuid.D3, 4);
  s += u'-';
  AjouterHexa(s, AGuid.D4[0], 2);
  AjouterHexa(s, AGuid.D4[1], 2);
  s += u'-';
  for (int i = 2; i < 8; ++i) AjouterHexa(s, AGuid.D4[i], 2);
  s += u'}';
  return s;
}

bool TryStringToGUID(ChaineVue t, TGUID& AGuid) {
  if (t.size() != 38 || t[0] != u'{' || t[9] != u'-' || t[14] != u'-' || t[19] != u'-' ||
      t[24] != u'-' || t[37] != u'}')
    return false;
  uint64_t v;
  TGUID g;
  if (!LireHexa(t, 1, 8, v)) return false;
  g.D1 = static_cast<uint32_t>(v);
  if (!LireHexa(t, 10, 4, v)) return false;
  g.D2 = static_cast<uint16_t>(v);
  if (!LireHexa(t, 15, 4, v)) return false;
  g.D3 = static_cast<uint16_t>(v);
  for (int i = 0; i < 2; ++i) {
    if (!LireHexa(t, 20 + 2 * i, 2, v)) return false;
    g.D4[i] = static_cast<uint8_t>(v);
  }
  for (int i = 0; i < 6; ++i) {
    if (!LireHexa(t, 25 + 2 * i, 2, v)) return false;
    g.D4[2 + i] = static_cast<uint8_t>(v);
  }
  AGuid = g;
  return true;
}

TGUID StringToGUID(ChaineVue AChaine) {
  TGUID g;
  if (!TryStringToGUID(AChaine, g)) throw EConvertError(Format(LoadResString(rsGUIDInvalide), {AChaine}));
  return g;
}

TGUID NouveauGUID() {
  uint8_t octets[16];
  if (RAND_bytes(octets, sizeof octets) != 1) throw EOSError(LoadResString(rsGenerateurGUID));
  octets[7] = static_cast<uint8_t>((octets[7] & 0x0F) | 0x40);  // version 4 (D3 high nibble)
  octets[8] = static_cast<uint8_t>((octets[8] & 0x3F) | 0x80);  // variant 10
  return GUIDDepuisOctets(octets);
}

void GUIDVersOctets(const TGUID& AGuid, uint8_t AOctets[16]) {
  for (int i = 0; i < 4; ++i) AOctets[i] = static_cast<uint8_t>(AGuid.D1 >> (8 * i));
  AOctets[4] = static_cast<uint8_t>(AGuid.D2);
  AOctets[5] = static_cast<uint8_t>(AGuid.D2 >> 8);
  AOctets[6] = static_cast<uint8_t>(AGuid.D3);
  AOctets[7] = static_cast<uint8_t>(AGuid.D3 >> 8);
  std::memcpy(AOctets + 8, AGuid.D4, 8);
}

TGUID GUIDDepuisOctets(const uint8_t AOctets[16]) {
  TGUID g;
  g.D1 = static_cast<uint32_t>(AOctets[0]) | static_cast<uint32_t>(AOctets[1]) << 8 |
         static_cast<uint32_t>(AOctets[2]) << 16 | static_cast<uint32_t>(AOctets[3]) << 24;
  g.D2 = static_cast<uint16_t>(AOctets[4] | AOctets[5] << 8);
  g.D3 = static_cast<uint16_t>(AOctets[6] | AOctets[7] << 8);
  std::memcpy(g.D4, AOctets + 8, 8);
  return g;
}

size_t HashGUID::operator()(const TGUID& AGuid) const noexcept {
  uint8_t o[16];
  GUIDVersOctets(AGuid, o);
  uint64_t h = 1469598103934665603ull;
  for (uint8_t b : o) h = (h ^ b) * 1099511628211ull;
  return static_cast<size_t>(h);
}

bool InferieurGUID::operator()(const TGUID& A, const TGUID& B) const noexcept {
  uint8_t a[16], b[16];
  GUIDVersOctets(A, a);
  GUIDVersOctets(B, b);
  return std::memcmp(a, b, 16) < 0;
}
