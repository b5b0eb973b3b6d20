#include "platform/LocalesWindows.h"

#include <unicode/uloc.h>

bool NomsIsoLocale(uint32_t ALocale, Chaine& ALangue, Chaine& APays) {
  ALangue.clear();
  APays.clear();
  char locale[ULOC_FULLNAME_CAPACITY] = {};
  UErrorCode erreur = U_ZERO_ERROR;
  const int32_t taille = uloc_getLocaleForLCID(ALocale, locale, sizeof(locale), &erreur);
  if (U_FAILURE(erreur) || taille <= 0) return false;
  char langue[ULOC_LANG_CAPACITY] = {};
  char pays[ULOC_COUNTRY_CAPACITY] = {};
  uloc_getLanguage(locale, langue, sizeof(langue), &erreur);
  uloc_getCountry(locale, pays, sizeof(pays), &erreur);
  if (U_FAILURE(erreur) || langue[0] == '\0') return false;
  ALangue = DepuisUtf8(langue);
  APays = DepuisUtf8(pays);
  return true;
}
