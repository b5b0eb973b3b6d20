#include "pages/VlmInternetEvenement.h"

#include <cmath>

#include "pages/RessourcesComptesEtActualites.h"
#include "pages/RessourcesPages.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "tables/communication/TableTrv_InternetEvenement.h"

MK_DEFINIR_CLASSE(TInternetEvenement, TClasseNonInstanciable, nullptr)

namespace {

// "dd mmmm": two-digit day and the French month name.
Chaine TexteDateEvenement(TDateTime ADate) {
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(ADate, annee, mois, jour);
  return (jour < 10 ? u"0" : u"") + IntToStr(jour) + u" " + LoadResString(*VlmHttpNomsMois[mois - 1]);
}

// "h:mm" of the time of day.
Chaine TexteHeureEvenement(TDateTime AHeure) {
  int heures = 0, minutes = 0, secondes = 0, millisecondes = 0;
  DecodeTime(AHeure - std::floor(AHeure), heures, minutes, secondes, millisecondes);
  return IntToStr(heures) + u":" + (minutes < 10 ? u"0" : u"") + IntToStr(minutes);
}

}  // namespace

Chaine TInternetEvenement::StrPeriode(const TypeInternetEvenement& AEvenement) {
  Chaine periode;
  const Chaine a = LoadResString(VlmHttpEvenementA);
  if (std::floor(AEvenement.DateDeDebut) != std::floor(AEvenement.DateDeFin)) {
    periode = LoadResString(VlmHttpEvenementDu) + TexteDateEvenement(AEvenement.DateDeDebut);
    if (!AEvenement.SansHoraire) periode += a + TexteHeureEvenement(AEvenement.HeureDeDebut);
    periode += LoadResString(VlmHttpEvenementAu) + TexteDateEvenement(AEvenement.DateDeFin);
    if (!AEvenement.SansHoraire) periode += a + TexteHeureEvenement(AEvenement.HeureDeFin);
  } else if (!AEvenement.SansHoraire) {
    const Chaine debut = TexteHeureEvenement(AEvenement.HeureDeDebut);
    const Chaine fin = TexteHeureEvenement(AEvenement.HeureDeFin);
    periode = debut != fin ? LoadResString(VlmHttpEvenementDe) + debut + a + fin
                           : LoadResString(VlmHttpEvenementAHeure) + debut;
  }
  return StringReplace(periode, u":", u"h", true, false);
}
