#include "queries/TirageRequetes.h"

#include "foundation/CryptographieMS.h"
#include "platform/Crypto.h"

uint32_t TirageAleatoire(uint32_t ABorne) {
  if (ABorne == 0) return 0;
  // Draws at or above the largest multiple of ABorne are thrown away, so that
  // the remainder is uniform.
  const uint64_t etendue = uint64_t{1} << 32;
  const uint64_t limite = etendue - etendue % ABorne;
  for (;;) {
    uint32_t tirage = 0;
    if (!GenererAleatoireCrypto(TSingletonCryptographieMS::GetContexte(), &tirage, sizeof(tirage)))
      LeverEchecChiffrement();
    if (tirage < limite) return tirage % ABorne;
  }
}
