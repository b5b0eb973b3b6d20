#include "link/TypesReseau.h"

#include "platform/AdressesIPv4.h"
#include "platform/Conversions.h"

namespace {

const char16_t* const kNomsProtocoles[] = {u"UDP", u"TCP"};

}  // namespace

Chaine NomDefinitionProtocole(TypeDefinitionProtocole AProtocole) {
  if (AProtocole > TCP) return u"???";
  return kNomsProtocoles[AProtocole];
}

bool ConvertirPortReseau(const Chaine& ATexte, const char* AProtocole, uint16_t& APort) {
  int32_t valeur = 0;
  if (TryStrToInt(ATexte, valeur)) {
    if (valeur < 0 || valeur > 0xFFFF) return false;
    APort = static_cast<uint16_t>(valeur);
    return true;
  }
  return PortDeService(VersAnsi(ATexte), AProtocole, APort);
}
