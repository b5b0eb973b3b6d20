#include "platform/EchappementUrl.h"

namespace {

bool AEchapper(unsigned char ACaractere, uint32_t AFlags) {
  if (ACaractere <= 0x20 || ACaractere >= 0x7F) return true;
  switch (ACaractere) {
    case '"':
    case '<':
    case '>':
    case '\\':
    case '^':
    case '`':
    case '{':
    case '|':
    case '}':
    case '[':
    case ']':
    case '&':
      return true;
    case '%':
      return (AFlags & URL_ESCAPE_PERCENT) != 0;
    case '/':
    case '?':
    case '#':
      return (AFlags & URL_ESCAPE_SEGMENT_ONLY) != 0;
    default:
      return false;
  }
}

}  // namespace

int32_t UrlEscapeA(std::string_view AUrl, char* AEchappee, uint32_t* ALongueur, uint32_t AFlags) {
  if (ALongueur == nullptr || (AEchappee == nullptr && *ALongueur > 0) ||
      (AFlags & ~(URL_ESCAPE_PERCENT | URL_ESCAPE_SEGMENT_ONLY)) != 0)
    return URL_ESCAPE_ARGUMENT_INCORRECT;
  const bool segment = (AFlags & URL_ESCAPE_SEGMENT_ONLY) != 0;
  // Measure first, so that nothing is written into a buffer that is too small.
  size_t longueur = 0;
  bool copieTelle = false;
  for (const char c : AUrl) {
    if (!segment && (c == '?' || c == '#')) copieTelle = true;
    longueur += !copieTelle && AEchapper(static_cast<unsigned char>(c), AFlags) ? 3 : 1;
  }
  if (longueur + 1 > *ALongueur) {
    *ALongueur = static_cast<uint32_t>(longueur + 1);
    return URL_ESCAPE_TAMPON_INSUFFISANT;
  }
  static constexpr char kChiffres[] = "0123456789ABCDEF";
  char* sortie = AEchappee;
  copieTelle = false;
  for (const char c : AUrl) {
    const auto octet = static_cast<unsigned char>(c);
    if (!segment && (c == '?' || c == '#')) copieTelle = true;
    if (!copieTelle && AEchapper(octet, AFlags)) {
      *sortie++ = '%';
      *sortie++ = kChiffres[octet >> 4];
      *sortie++ = kChiffres[octet & 0x0F];
    } else {
      *sortie++ = c;
    }
  }
  *sortie = '\0';
  *ALongueur = static_cast<uint32_t>(longueur);
  return URL_ESCAPE_OK;
}
