#include "http/fichiersinternet/ProtectionCRCFichierRessource.h"

#include "foundation/Hachage.h"
#include "platform/Conversions.h"

static_assert(TProtectionCRCFichierRessource::kTexteProtection.size() == 36);

Chaine TProtectionCRCFichierRessource::CalculerCRC32Protege(uint32_t ACrc) {
  return Hachage::SHA256EnHexa(Hachage::SHA256Chaine(UIntToStr(ACrc) + Chaine(kTexteProtection)));
}

bool TProtectionCRCFichierRessource::ComparerCRC32Protege(ChaineVue ATexte, uint32_t ACrc) {
  const TypeHachageSHA256 lu = Hachage::HexaEnSHA256(ATexte);
  return Hachage::SHA256Egaux(lu, Hachage::SHA256Chaine(UIntToStr(ACrc) + Chaine(kTexteProtection)));
}
