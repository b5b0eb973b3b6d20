#include "platform/Base64.h"

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string EncoderBase64(const uint8_t* AOctets, size_t ATaille) {
  std::string resultat;
  resultat.reserve((ATaille + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= ATaille; i += 3) {
    const uint32_t bloc = (uint32_t{AOctets[i]} << 16) | (uint32_t{AOctets[i + 1]} << 8) | AOctets[i + 2];
    resultat += kAlphabet[(bloc >> 18) & 0x3F];
    resultat += kAlphabet[(bloc >> 12) & 0x3F];
    resultat += kAlphabet[(bloc >> 6) & 0x3F];
    resultat += kAlphabet[bloc & 0x3F];
  }
  const size_t reste = ATaille - i;
  if (reste > 0) {
    uint32_t bloc = uint32_t{AOctets[i]} << 16;
    if (reste == 2) bloc |= uint32_t{AOctets[i + 1]} << 8;
    resultat += kAlphabet[(bloc >> 18) & 0x3F];
    resultat += kAlphabet[(bloc >> 12) & 0x3F];
    resultat += reste == 2 ? kAlphabet[(bloc >> 6) & 0x3F] : '=';
    resultat += '=';
  }
  return resultat;
}

std::string EncoderBase64(std::string_view AOctets) {
  return EncoderBase64(reinterpret_cast<const uint8_t*>(AOctets.data()), AOctets.size());
}
