#include "http/DecodageUrlHttp.h"

#include <string>

int ValeurHexaHttp(Char ACaractere) {
  if (ACaractere >= u'0' && ACaractere <= u'9') return ACaractere - u'0';
  if (ACaractere >= u'a' && ACaractere <= u'f') return ACaractere - u'a' + 10;
  if (ACaractere >= u'A' && ACaractere <= u'F') return ACaractere - u'A' + 10;
  return -1;
}

Chaine DecoderUrlHttp(ChaineVue AUrl, bool APlusEnBlanc) {
  std::string octets;
  octets.reserve(AUrl.size());
  for (size_t i = 0; i < AUrl.size(); ++i) {
    const Char c = AUrl[i];
    if (c == u'%') {
      int valeur = 0;
      for (int chiffres = 0; chiffres < 2 && i + 1 < AUrl.size() && ValeurHexaHttp(AUrl[i + 1]) >= 0; ++chiffres)
        valeur = valeur * 16 + ValeurHexaHttp(AUrl[++i]);
      octets += static_cast<char>(valeur);
    } else if (c == u'+' && APlusEnBlanc) {
      octets += ' ';
    } else {
      octets += static_cast<char>(c & 0xFF);
    }
  }
  return EstUtf8Valide(octets) ? DepuisUtf8(octets) : DepuisAnsi(octets);
}
