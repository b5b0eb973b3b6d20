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

namespace {
// The value of a Base64 digit, -1 for any other character.
int ValeurChiffreBase64(char ACaractere) {
  if (ACaractere >= 'A' && ACaractere <= 'Z') return ACaractere - 'A';
  if (ACaractere >= 'a' && ACaractere <= 'z') return ACaractere - 'a' + 26;
  if (ACaractere >= '0' && ACaractere <= '9') return ACaractere - '0' + 52;
  if (ACaractere == '+') return 62;
  if (ACaractere == '/') return 63;
  return -1;
}
}  // namespace

bool TryDecoderBase64(std::string_view ATexte, std::string& AOctets) {
  AOctets.clear();
  if (ATexte.size() % 4 != 0) return false;
  AOctets.reserve(ATexte.size() / 4 * 3);
  for (size_t i = 0; i < ATexte.size(); i += 4) {
    const bool dernier = i + 4 == ATexte.size();
    size_t remplissage = 0;
    if (dernier && ATexte[i + 3] == '=') remplissage = ATexte[i + 2] == '=' ? 2 : 1;
    uint32_t bloc = 0;
    for (size_t j = 0; j < 4; ++j) {
      int valeur = 0;
      if (j < 4 - remplissage) {
        valeur = ValeurChiffreBase64(ATexte[i + j]);
        if (valeur < 0) return false;
      }
      bloc = (bloc << 6) | static_cast<uint32_t>(valeur);
    }
    AOctets += static_cast<char>((bloc >> 16) & 0xFF);
    if (remplissage < 2) AOctets += static_cast<char>((bloc >> 8) & 0xFF);
    if (remplissage < 1) AOctets += static_cast<char>(bloc & 0xFF);
  }
  return true;
}
