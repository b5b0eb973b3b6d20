#include "http/JetonsAleatoires.h"

#include <cstdint>

#include "foundation/CryptographieMS.h"
#include "platform/Crypto.h"

namespace {

void TirerOctetsJeton(uint8_t* AOctets, size_t ATaille) {
  if (!GenererAleatoireCrypto(TSingletonCryptographieMS::GetContexte(), AOctets, ATaille))
    throw EExceptionChiffrement(DerniereErreurCrypto().Code, DerniereErreurCrypto().Message);
}

}  // namespace

Chaine TirerJetonHexa() {
  uint8_t octets[16];
  TirerOctetsJeton(octets, sizeof octets);
  static constexpr char16_t kHexa[] = u"0123456789abcdef";
  Chaine jeton;
  jeton.reserve(32);
  for (const uint8_t octet : octets) {
    jeton += kHexa[octet >> 4];
    jeton += kHexa[octet & 15];
  }
  EffacerMemoireCrypto(octets, sizeof octets);
  return jeton;
}

Chaine TirerJetonAlphanumerique(size_t ANombre) {
  static constexpr char16_t kAlphabet[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  Chaine jeton;
  jeton.reserve(ANombre);
  while (jeton.size() < ANombre) {
    uint8_t octets[64];
    TirerOctetsJeton(octets, sizeof octets);
    // 248 = 4 x 62: bytes beyond are drawn again, so that no character is
    // likelier than another.
    for (const uint8_t octet : octets)
      if (octet < 248 && jeton.size() < ANombre) jeton += kAlphabet[octet % 62];
  }
  return jeton;
}

bool JetonsEgaux(ChaineVue AJeton, ChaineVue AAttendu) {
  if (AJeton.size() != AAttendu.size()) return false;
  // Every character is read whatever the differences found before it.
  volatile uint32_t difference = 0;
  for (size_t i = 0; i < AJeton.size(); ++i) difference = difference | (AJeton[i] ^ AAttendu[i]);
  return difference == 0;
}
