#include "platform/DatesHttp.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/HeureLocaleSysteme.h"

namespace {

constexpr const char* kJoursHttp[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kJoursLongsHttp[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
constexpr const char* kMoisHttp[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int MoisHttp(const std::string& ANom) {
  for (int i = 0; i < 12; ++i)
    if (ANom == kMoisHttp[i]) return i;
  return -1;
}

bool JourHttpConnu(const std::string& ANom, bool ALong) {
  for (int i = 0; i < 7; ++i)
    if (ANom == (ALong ? kJoursLongsHttp[i] : kJoursHttp[i])) return true;
  return false;
}

// The three forms, field by field; the day name is checked but not trusted
// (the date decides).
bool LireChamps(const std::string& ATexte, std::tm& AUtc) {
  char jour[16] = {}, mois[4] = {}, zone[4] = {};
  int j = 0, a = 0, h = 0, mi = 0, s = 0, lus = 0;
  std::memset(&AUtc, 0, sizeof(AUtc));
  // Sun, 06 Nov 1994 08:49:37 GMT
  if (std::sscanf(ATexte.c_str(), "%3[A-Za-z], %2d %3[A-Za-z] %4d %2d:%2d:%2d %3s%n", jour, &j, mois, &a, &h, &mi, &s,
                  zone, &lus) == 8 &&
      static_cast<size_t>(lus) == ATexte.size() && JourHttpConnu(jour, false) && std::strcmp(zone, "GMT") == 0) {
  } else if (std::sscanf(ATexte.c_str(), "%15[A-Za-z], %2d-%3[A-Za-z]-%2d %2d:%2d:%2d %3s%n", jour, &j, mois, &a,
                         &h, &mi, &s, zone, &lus) == 8 &&
             static_cast<size_t>(lus) == ATexte.size() && JourHttpConnu(jour, true) &&
             std::strcmp(zone, "GMT") == 0) {
    // Two-digit years: those that would lie more than fifty years ahead
    // belong to the previous century.
    std::time_t maintenant = std::time(nullptr);
    std::tm courant{};
    gmtime_r(&maintenant, &courant);
    const int siecle = (courant.tm_year + 1900) / 100 * 100;
    a += siecle;
    if (a > courant.tm_year + 1900 + 50) a -= 100;
  } else if (std::sscanf(ATexte.c_str(), "%3[A-Za-z] %3[A-Za-z] %2d %2d:%2d:%2d %4d%n", jour, mois, &j, &h, &mi, &s,
                         &a, &lus) == 7 &&
             static_cast<size_t>(lus) == ATexte.size() && JourHttpConnu(jour, false)) {
  } else {
    return false;
  }
  const int m = MoisHttp(mois);
  if (m < 0 || a < 1601 || a > 9999 || h > 23 || mi > 59 || s > 60) return false;
  TDateTime essai;
  if (!TryEncodeDate(a, m + 1, j, essai)) return false;
  AUtc.tm_year = a - 1900;
  AUtc.tm_mon = m;
  AUtc.tm_mday = j;
  AUtc.tm_hour = h;
  AUtc.tm_min = mi;
  AUtc.tm_sec = s > 59 ? 59 : s;
  return true;
}

}  // namespace

namespace {

// The last texts written, per thread: a server dates every answer of a
// second alike and sends the same files' dates again and again, and the
// conversion from local time asks the system to check its time zone file
// each time. Forgotten when the time zone in force (TZ) changes.
struct TCacheDatesHttp {
  static constexpr size_t cNombre = 8;
  struct TEntree {
    int64_t Locale = INT64_MIN;
    Chaine Texte;
  };
  std::array<TEntree, cNombre> Entrees;
  size_t Prochaine = 0;
  uint64_t Generation = UINT64_MAX;

  void SuivreFuseau() {
    const uint64_t generation = GenerationFuseauHoraire();
    if (generation == Generation) return;
    Generation = generation;
    for (TEntree& entree : Entrees) entree.Locale = INT64_MIN;
  }
};

thread_local TCacheDatesHttp tCacheDatesHttp;

}  // namespace

Chaine DateHttpUtc(int64_t ASecondes) {
  const std::time_t instant = static_cast<std::time_t>(ASecondes);
  std::tm utc{};
  gmtime_r(&instant, &utc);
  char texte[40];
  std::snprintf(texte, sizeof(texte), "%s, %02d %s %04d %02d:%02d:%02d GMT", kJoursHttp[utc.tm_wday % 7], utc.tm_mday,
                kMoisHttp[utc.tm_mon % 12], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return DepuisUtf8(texte);
}

Chaine DateHttp(TDateTime ALocale) {
  int annee, mois, jour, heure, minute, seconde, ms;
  DecodeDate(ALocale, annee, mois, jour);
  DecodeTime(ALocale, heure, minute, seconde, ms);
  // The local second, fields packed.
  const int64_t cle =
      ((((static_cast<int64_t>(annee) * 13 + mois) * 32 + jour) * 24 + heure) * 60 + minute) * 60 + seconde;
  TCacheDatesHttp& cache = tCacheDatesHttp;
  cache.SuivreFuseau();
  for (const TCacheDatesHttp::TEntree& entree : cache.Entrees)
    if (entree.Locale == cle) return entree.Texte;
  std::tm local{};
  local.tm_year = annee - 1900;
  local.tm_mon = mois - 1;
  local.tm_mday = jour;
  local.tm_hour = heure;
  local.tm_min = minute;
  local.tm_sec = seconde;
  local.tm_isdst = -1;
  TCacheDatesHttp::TEntree& entree = cache.Entrees[cache.Prochaine];
  cache.Prochaine = (cache.Prochaine + 1) % TCacheDatesHttp::cNombre;
  entree.Texte = DateHttpUtc(mktime(&local));
  entree.Locale = cle;
  return entree.Texte;
}

namespace {

// The instant of an HTTP date text, in seconds since 1970 UTC.
bool LireInstantHttp(ChaineVue ATexte, std::time_t& AInstant) {
  for (Char c : ATexte)
    if (c == 0 || c > 0x7E) return false;
  std::tm utc{};
  if (!LireChamps(VersUtf8(ATexte), utc)) return false;
  AInstant = timegm(&utc);
  return true;
}

bool InstantEnLocale(std::time_t AInstant, TDateTime& ALocale) {
  std::tm local{};
  if (!HeureLocaleSysteme(static_cast<int64_t>(AInstant), local)) return false;
  ALocale = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
            EncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, 0);
  return true;
}

}  // namespace

bool LireDateHttp(ChaineVue ATexte, TDateTime& ALocale) {
  std::time_t instant = 0;
  return LireInstantHttp(ATexte, instant) && InstantEnLocale(instant, ALocale);
}

bool LireDateConditionHttp(ChaineVue ATexte, TDateTime& ALocale) {
  // Most requests carry no condition.
  if (ATexte.empty()) return false;
  std::time_t instant = 0;
  // The system's clock: the one that dated the files the condition is
  // about.
  if (!LireInstantHttp(ATexte, instant) || instant > std::time(nullptr)) return false;
  return InstantEnLocale(instant, ALocale);
}

bool ModifieDepuisHttp(TDateTime ADerniereEcriture, ChaineVue AIfModifiedSince) {
  TDateTime date = 0;
  if (!LireDateConditionHttp(AIfModifiedSince, date)) return true;
  // Headers carry whole seconds.
  return std::llround(ADerniereEcriture * 86400.0) > std::llround(date * 86400.0);
}
