#include "tables/settings/OutilsParametresTrv.h"

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"

bool BooleensDifferents(Boolean A, Boolean B) { return bool(A) != bool(B); }

void LeverHorsEtendue(const TResourceString& AMessage, int64_t AValeur) {
  throw ERangeError(Format(LoadResString(AMessage), {static_cast<long long>(AValeur)}));
}
