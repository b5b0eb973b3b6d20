#include "link/TypesReseau.h"

namespace {

const char16_t* const kNomsProtocoles[] = {u"UDP", u"TCP"};

}  // namespace

Chaine NomDefinitionProtocole(TypeDefinitionProtocole AProtocole) {
  if (AProtocole > TCP) return u"???";
  return kNomsProtocoles[AProtocole];
}
