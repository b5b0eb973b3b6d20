#include "domain/VlmPeriodeNotation.h"

#include "domain/RessourcesVieScolaire.h"
#include "platform/Conversions.h"

namespace VlmPeriodeNotation {

Chaine StrHeuresMinutes(TDateTime ADuree) {
  int heures = 0, minutes = 0, secondes = 0, millisecondes = 0;
  DecodeTime(ADuree, heures, minutes, secondes, millisecondes);
  if (heures != 0)
    return IntToStr(heures) + LoadResString(rsDomaineSuffixeHeures) + (minutes < 10 ? u"0" : u"") + IntToStr(minutes);
  return IntToStr(minutes) + LoadResString(rsDomaineSuffixeMinutes);
}

}  // namespace VlmPeriodeNotation
