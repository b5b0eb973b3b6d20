#include "http/LimitesServeurHttp.h"

bool EchangeHorsLimitesHttp(const TypeLimitesServeurHttp& ALimites, TDateTime ADebut, uint64_t AOctets,
                            TDateTime AMaintenant) {
  const double secondes = (AMaintenant - ADebut) * 86400.0;
  const double mesure = secondes - ALimites.DelaiAvantDebitMinimum;
  const bool horsDelai = ALimites.DelaiRequete > 0 && secondes > ALimites.DelaiRequete;
  const bool tropLent =
      ALimites.DebitMinimum > 0 && mesure > 0 && static_cast<double>(AOctets) < ALimites.DebitMinimum * mesure;
  return horsDelai || tropLent;
}
