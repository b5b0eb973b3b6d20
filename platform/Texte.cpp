#include "platform/Texte.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace {

void AjouterUtf16(Chaine& AResultat, char32_t ACode) {
  if (ACode < 0x10000) {
    AResultat += static_cast<char16_t>(ACode);
  } else {
    ACode -= 0x10000;
    AResultat += static_cast<char16_t>(0xD800 + (ACode >> 10));
    AResultat += static_cast<char16_t>(0xDC00 + (ACode & 0x3FF));
  }
}

// Decodes one UTF-8 sequence at AIndice; answers the code point and advances,
// or answers -1 and advances by one byte when the sequence is ill-formed.
int32_t DecoderUtf8(std::string_view AUtf8, size_t& AIndice) {
  const auto o = [&](size_t i) { return static_cast<uint8_t>(AUtf8[i]); };
  const uint8_t b0 = o(AIndice);
  if (b0 < 0x80) { ++AIndice; return b0; }
  int n;
  char32_t code, minimum;
  if ((b0 & 0xE0) == 0xC0) { n = 1; code = b0 & 0x1F; minimum = 0x80; }
  else if ((b0 & 0xF0) == 0xE0) { n = 2; code = b0 & 0x0F; minimum = 0x800; }
  else if ((b0 & 0xF8) == 0xF0) { n = 3; code = b0 & 0x07; minimum = 0x10000; }
  else { ++AIndice; return -1; }
  if (AIndice + n >= AUtf8.size()) { ++AIndice; return -1; }
  for (int i = 1; i <= n; ++i) {
    const uint8_t b = o(AIndice + i);
    if ((b & 0xC0) != 0x80) { ++AIndice; return -1; }
    code = (code << 6) | (b & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++AIndice;
    return -1;
  }
  AIndice += n + 1;
  return static_cast<int32_t>(code);
}

// Code page 1252 bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr char16_t kCp1252Haut[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

namespace {

// The count of leading characters below 0x80 (most texts of the protocol,
// the pages and the paths are plain ASCII), a machine word at a time.
template <typename TCaractere>
size_t LongueurAscii(std::basic_string_view<TCaractere> ATexte) {
  constexpr size_t cParMot = sizeof(uint64_t) / sizeof(TCaractere);
  constexpr uint64_t cHorsAscii = sizeof(TCaractere) == 1 ? 0x8080808080808080ull : 0xFF80FF80FF80FF80ull;
  const size_t n = ATexte.size();
  size_t i = 0;
  for (; i + cParMot <= n; i += cParMot) {
    uint64_t mot;
    std::memcpy(&mot, ATexte.data() + i, sizeof(mot));
    if ((mot & cHorsAscii) != 0) break;
  }
  while (i < n && static_cast<std::make_unsigned_t<TCaractere>>(ATexte[i]) < 0x80) ++i;
  return i;
}

// Writes ACode's UTF-8 bytes at AEcriture and answers what follows them.
char* EcrireCodeUtf8(char* AEcriture, char32_t ACode) {
  if (ACode < 0x80) {
    *AEcriture++ = static_cast<char>(ACode);
  } else if (ACode < 0x800) {
    *AEcriture++ = static_cast<char>(0xC0 | (ACode >> 6));
    *AEcriture++ = static_cast<char>(0x80 | (ACode & 0x3F));
  } else if (ACode < 0x10000) {
    *AEcriture++ = static_cast<char>(0xE0 | (ACode >> 12));
    *AEcriture++ = static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    *AEcriture++ = static_cast<char>(0x80 | (ACode & 0x3F));
  } else {
    *AEcriture++ = static_cast<char>(0xF0 | (ACode >> 18));
    *AEcriture++ = static_cast<char>(0x80 | ((ACode >> 12) & 0x3F));
    *AEcriture++ = static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    *AEcriture++ = static_cast<char>(0x80 | (ACode & 0x3F));
  }
  return AEcriture;
}

// AAscii: the count of leading units below 0x80, already known.
char* EcrireUtf8ApresAscii(ChaineVue AChaine, size_t AAscii, char* ADestination) {
  const size_t n = AChaine.size();
  const size_t ascii = AAscii;
  char* ecriture = ADestination;
  for (size_t i = 0; i < ascii; ++i) ecriture[i] = static_cast<char>(AChaine[i]);
  ecriture += ascii;
  for (size_t i = ascii; i < n; ++i) {
    const char16_t c = AChaine[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && AChaine[i + 1] >= 0xDC00 && AChaine[i + 1] <= 0xDFFF) {
      const char32_t code = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (AChaine[i + 1] - 0xDC00);
      ecriture = EcrireCodeUtf8(ecriture, code);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      ecriture = EcrireCodeUtf8(ecriture, 0xFFFD);
    } else {
      ecriture = EcrireCodeUtf8(ecriture, c);
    }
  }
  return ecriture;
}

}  // namespace

std::string VersUtf8(ChaineVue AChaine) {
  const size_t ascii = LongueurAscii(AChaine);
  std::string resultat;
  // At most three bytes a character (a pair of surrogates, two characters,
  // takes four).
  resultat.resize(ascii + 3 * (AChaine.size() - ascii));
  resultat.resize(static_cast<size_t>(EcrireUtf8ApresAscii(AChaine, ascii, resultat.data()) - resultat.data()));
  return resultat;
}

char* EcrireUtf8(ChaineVue AChaine, char* ADestination) {
  return EcrireUtf8ApresAscii(AChaine, LongueurAscii(AChaine), ADestination);
}

Chaine DepuisUtf8(std::string_view AUtf8) {
  const size_t ascii = LongueurAscii(AUtf8);
  Chaine resultat;
  resultat.reserve(AUtf8.size());
  resultat.resize(ascii);
  for (size_t i = 0; i < ascii; ++i) resultat[i] = static_cast<char16_t>(static_cast<uint8_t>(AUtf8[i]));
  size_t i = ascii;
  while (i < AUtf8.size()) {
    const int32_t code = DecoderUtf8(AUtf8, i);
    AjouterUtf16(resultat, code < 0 ? 0xFFFD : static_cast<char32_t>(code));
  }
  return resultat;
}

bool EstUtf8Valide(std::string_view AUtf8) {
  size_t i = 0;
  while (i < AUtf8.size())
    if (DecoderUtf8(AUtf8, i) < 0) return false;
  return true;
}

AnsiString VersAnsi(ChaineVue AChaine) {
  AnsiString resultat;
  resultat.reserve(AChaine.size());
  for (char16_t c : AChaine) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      resultat += static_cast<char>(c);
      continue;
    }
    char octet = '?';
    for (int i = 0; i < 32; ++i)
      if (kCp1252Haut[i] != 0 && kCp1252Haut[i] == c) octet = static_cast<char>(0x80 + i);
    resultat += octet;
  }
  return resultat;
}

Chaine DepuisAnsi(std::string_view AAnsi) {
  Chaine resultat;
  resultat.reserve(AAnsi.size());
  for (char o : AAnsi) {
    const uint8_t b = static_cast<uint8_t>(o);
    if (b >= 0x80 && b <= 0x9F)
      resultat += kCp1252Haut[b - 0x80] != 0 ? kCp1252Haut[b - 0x80] : static_cast<char16_t>(b);
    else
      resultat += static_cast<char16_t>(b);
  }
  return resultat;
}
