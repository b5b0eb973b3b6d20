#include "http/CompteurIntervalleHttp.h"

bool TCompteurIntervalleHttp::IntervalleEcoule(TDateTime AMaintenant) const {
  // Dates are fractions of a day: a whole interval may read a hair short.
  const double secondes = (AMaintenant - FDerniereLigne) * 86400.0;
  return secondes < -1e-6 || secondes + 1e-6 >= FIntervalle;
}

bool TCompteurIntervalleHttp::Noter(TDateTime AMaintenant) {
  if (FLigneRecente && !IntervalleEcoule(AMaintenant)) {
    ++FOmis;
    return false;
  }
  FLigneRecente = true;
  FDerniereLigne = AMaintenant;
  return true;
}

int32_t TCompteurIntervalleHttp::Solder(TDateTime AMaintenant, bool AForcer) {
  if (!FLigneRecente || (!AForcer && !IntervalleEcoule(AMaintenant))) return 0;
  const int32_t omis = FOmis;
  FOmis = 0;
  FLigneRecente = omis > 0;
  FDerniereLigne = AMaintenant;
  return omis;
}
