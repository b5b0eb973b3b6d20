#include "platform/DateHeure.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/HeureLocaleSysteme.h"
#include "platform/RessourcesPlateforme.h"

namespace {

constexpr int64_t kMsParJour = 86400000;
// 1899-12-30 counted from 1970-01-01.
constexpr int64_t kDecalageUnix = -25569;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t JoursDepuisCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilDepuisJours(int64_t z, int& AAnnee, int& AMois, int& AJour) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  AAnnee = static_cast<int>(y + (m <= 2));
  AMois = static_cast<int>(m);
  AJour = static_cast<int>(d);
}

// The day number and the milliseconds of the day, as the runtime splits a
// TDateTime: the whole instant rounded to the millisecond, the day counted
// towards zero, the time of day from the absolute value.
struct THorodatage {
  int64_t Jour;
  int64_t Ms;
};

THorodatage Decouper(TDateTime AValeur) {
  const int64_t total = Round(AValeur * static_cast<double>(kMsParJour));
  const int64_t absolu = total < 0 ? -total : total;
  return {total / kMsParJour, absolu % kMsParJour};
}

TDateTime AvecHeure(int64_t AJour, TDateTime AHeure) {
  const double heure = std::fabs(AHeure);
  return AJour >= 0 ? static_cast<double>(AJour) + heure : static_cast<double>(AJour) - heure;
}

std::atomic<bool> gHorlogeFixee{false};
std::atomic<double> gHorloge{0.0};

// --- FormatDateTime ----------------------------------------------------------

struct TElements {
  int Annee, Mois, Jour, Heure, Minute, Seconde, Ms, JourSemaine;
};

void AjouterNombre(Chaine& AResultat, int AValeur, int AChiffres) {
  std::string texte = std::to_string(AValeur);
  while (static_cast<int>(texte.size()) < AChiffres) texte.insert(texte.begin(), '0');
  AResultat.append(texte.begin(), texte.end());
}

Char Majuscule(Char c) { return c >= u'a' && c <= u'z' ? static_cast<Char>(c - 32) : c; }

bool CommencePar(ChaineVue ATexte, size_t i, ChaineVue AMotif) {
  if (ATexte.size() - i < AMotif.size()) return false;
  for (size_t k = 0; k < AMotif.size(); ++k)
    if (Majuscule(ATexte[i + k]) != AMotif[k]) return false;
  return true;
}

class TFormateurDate {
 public:
  TFormateurDate(TDateTime AValeur, const TFormatSettings& AParametres) : FParametres(AParametres) {
    const THorodatage h = Decouper(AValeur);
    CivilDepuisJours(h.Jour + kDecalageUnix, FE.Annee, FE.Mois, FE.Jour);
    FE.Heure = static_cast<int>(h.Ms / 3600000);
    FE.Minute = static_cast<int>(h.Ms / 60000 % 60);
    FE.Seconde = static_cast<int>(h.Ms / 1000 % 60);
    FE.Ms = static_cast<int>(h.Ms % 1000);
    FE.JourSemaine = DayOfWeek(AValeur);
  }

  Chaine Executer(ChaineVue APicture) {
    Ajouter(APicture.empty() ? ChaineVue(u"C") : APicture, 0);
    return FResultat;
  }

 private:
  // Pictures nest (c, ddddd, t) at most two levels deep, so that settings
  // that name themselves cannot loop.
  void Ajouter(ChaineVue APicture, int ANiveau) {
    if (ANiveau >= 2) return;
    Char dernier = 0;
    size_t i = 0;
    while (i < APicture.size()) {
      const Char c = APicture[i];
      Char jeton = Majuscule(c);
      if (jeton >= u'A' && jeton <= u'Z') {
        if (jeton == u'M' && dernier == u'H') jeton = u'N';
        dernier = jeton;
      }
      size_t n = 1;
      while (i + n < APicture.size() && APicture[i + n] == c) ++n;
      switch (jeton) {
        case u'Y':
          if (n <= 2) AjouterNombre(FResultat, FE.Annee % 100, 2);
          else AjouterNombre(FResultat, FE.Annee, 4);
          i += n;
          break;
        case u'M':
          if (n <= 2) AjouterNombre(FResultat, FE.Mois, static_cast<int>(n));
          else if (n == 3) FResultat += FParametres.ShortMonthNames[static_cast<size_t>(FE.Mois - 1)];
          else FResultat += FParametres.LongMonthNames[static_cast<size_t>(FE.Mois - 1)];
          i += n;
          break;
        case u'D':
          if (n <= 2) AjouterNombre(FResultat, FE.Jour, static_cast<int>(n));
          else if (n == 3) FResultat += FParametres.ShortDayNames[static_cast<size_t>(FE.JourSemaine - 1)];
          else if (n == 4) FResultat += FParametres.LongDayNames[static_cast<size_t>(FE.JourSemaine - 1)];
          else if (n == 5) Ajouter(FParametres.ShortDateFormat, ANiveau + 1);
          else Ajouter(FParametres.LongDateFormat, ANiveau + 1);
          i += n;
          break;
        case u'H': {
          int heure = FE.Heure;
          if (Horloge12Heures(APicture, i + n)) heure = heure == 0 ? 12 : heure > 12 ? heure - 12 : heure;
          AjouterNombre(FResultat, heure, n >= 2 ? 2 : 1);
          i += n;
          break;
        }
        case u'N':
          AjouterNombre(FResultat, FE.Minute, n >= 2 ? 2 : 1);
          i += n;
          break;
        case u'S':
          AjouterNombre(FResultat, FE.Seconde, n >= 2 ? 2 : 1);
          i += n;
          break;
        case u'Z':
          AjouterNombre(FResultat, FE.Ms, n >= 3 ? 3 : static_cast<int>(n));
          i += n;
          break;
        case u'T':
          Ajouter(n == 1 ? FParametres.ShortTimeFormat : FParametres.LongTimeFormat, ANiveau + 1);
          i += n;
          break;
        case u'C':
          Ajouter(FParametres.ShortDateFormat, ANiveau + 1);
          if (FE.Heure != 0 || FE.Minute != 0 || FE.Seconde != 0 || FE.Ms != 0) {
            FResultat.push_back(u' ');
            Ajouter(FParametres.LongTimeFormat, ANiveau + 1);
          }
          i += 1;
          break;
        case u'A':
          i += Meridien(APicture, i);
          break;
        case u'/':
          FResultat.push_back(FParametres.DateSeparator);
          ++i;
          break;
        case u':':
          FResultat.push_back(FParametres.TimeSeparator);
          ++i;
          break;
        case u'"':
        case u'\'': {
          const size_t fin = APicture.find(c, i + 1);
          const size_t finTexte = fin == ChaineVue::npos ? APicture.size() : fin;
          FResultat.append(APicture.substr(i + 1, finTexte - i - 1));
          i = finTexte == APicture.size() ? finTexte : finTexte + 1;
          break;
        }
        default:
          FResultat.push_back(c);
          ++i;
      }
    }
  }

  // The hour is on the 12-hour clock when an am/pm marker follows it before
  // the next hour.
  static bool Horloge12Heures(ChaineVue APicture, size_t i) {
    bool entreGuillemets = false;
    for (; i < APicture.size(); ++i) {
      const Char c = APicture[i];
      if (c == u'"' || c == u'\'') {
        entreGuillemets = !entreGuillemets;
      } else if (!entreGuillemets) {
        const Char m = Majuscule(c);
        if (m == u'A')
          return CommencePar(APicture, i, u"AM/PM") || CommencePar(APicture, i, u"A/P") ||
                 CommencePar(APicture, i, u"AMPM");
        if (m == u'H') return false;
      }
    }
    return false;
  }

  // Writes the am/pm marker at i; answers the characters used.
  size_t Meridien(ChaineVue APicture, size_t i) {
    const bool apresMidi = FE.Heure >= 12;
    if (CommencePar(APicture, i, u"AM/PM")) {
      FResultat.append(APicture.substr(apresMidi ? i + 3 : i, 2));
      return 5;
    }
    if (CommencePar(APicture, i, u"A/P")) {
      FResultat.push_back(APicture[apresMidi ? i + 2 : i]);
      return 3;
    }
    if (CommencePar(APicture, i, u"AMPM")) {
      FResultat += apresMidi ? FParametres.TimePMString : FParametres.TimeAMString;
      return 4;
    }
    FResultat.push_back(APicture[i]);
    return 1;
  }

  const TFormatSettings& FParametres;
  TElements FE{};
  Chaine FResultat;
};

// --- StrToDate ---------------------------------------------------------------

enum class OrdreDate { JMA, MJA, AMJ };

OrdreDate Ordre(ChaineVue AFormat) {
  for (Char c : AFormat) {
    switch (Majuscule(c)) {
      case u'D': return OrdreDate::JMA;
      case u'M': return OrdreDate::MJA;
      case u'Y': return OrdreDate::AMJ;
      default: break;
    }
  }
  return OrdreDate::JMA;
}

void SauterBlancs(ChaineVue ATexte, size_t& i) {
  while (i < ATexte.size() && ATexte[i] == u' ') ++i;
}

bool LireNombre(ChaineVue ATexte, size_t& i, int& AValeur, int& AChiffres) {
  SauterBlancs(ATexte, i);
  AValeur = 0;
  AChiffres = 0;
  while (i < ATexte.size() && ATexte[i] >= u'0' && ATexte[i] <= u'9') {
    if (AChiffres >= 5) return false;
    AValeur = AValeur * 10 + (ATexte[i] - u'0');
    ++AChiffres;
    ++i;
  }
  return AChiffres > 0;
}

bool LireSeparateur(ChaineVue ATexte, size_t& i, Char ASeparateur) {
  SauterBlancs(ATexte, i);
  if (i < ATexte.size() && ATexte[i] == ASeparateur) {
    ++i;
    return true;
  }
  return false;
}

}  // namespace

bool IsLeapYear(int AAnnee) { return AAnnee % 4 == 0 && (AAnnee % 100 != 0 || AAnnee % 400 == 0); }

int DaysInAMonth(int AAnnee, int AMois) {
  static constexpr int kJours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (AMois < 1 || AMois > 12) return 0;
  return AMois == 2 && IsLeapYear(AAnnee) ? 29 : kJours[AMois - 1];
}

bool TryEncodeDate(int AAnnee, int AMois, int AJour, TDateTime& ADate) {
  if (AAnnee < 1 || AAnnee > 9999 || AMois < 1 || AMois > 12 || AJour < 1 || AJour > DaysInAMonth(AAnnee, AMois))
    return false;
  ADate = static_cast<double>(JoursDepuisCivil(AAnnee, static_cast<unsigned>(AMois), static_cast<unsigned>(AJour)) -
                              kDecalageUnix);
  return true;
}

TDateTime EncodeDate(int AAnnee, int AMois, int AJour) {
  TDateTime date;
  if (!TryEncodeDate(AAnnee, AMois, AJour, date)) throw EConvertError(LoadResString(rsArgumentDateIncorrect));
  return date;
}

void DecodeDate(TDateTime ADate, int& AAnnee, int& AMois, int& AJour) {
  CivilDepuisJours(Decouper(ADate).Jour + kDecalageUnix, AAnnee, AMois, AJour);
}

void DecodeDate(TDateTime ADate, uint16_t& AAnnee, uint16_t& AMois, uint16_t& AJour) {
  int a, m, j;
  DecodeDate(ADate, a, m, j);
  AAnnee = static_cast<uint16_t>(a);
  AMois = static_cast<uint16_t>(m);
  AJour = static_cast<uint16_t>(j);
}

bool TryEncodeTime(int AHeure, int AMinute, int ASeconde, int AMilliseconde, TDateTime& AHeureCalculee) {
  if (AHeure < 0 || AHeure > 23 || AMinute < 0 || AMinute > 59 || ASeconde < 0 || ASeconde > 59 ||
      AMilliseconde < 0 || AMilliseconde > 999)
    return false;
  const int64_t ms = ((static_cast<int64_t>(AHeure) * 60 + AMinute) * 60 + ASeconde) * 1000 + AMilliseconde;
  AHeureCalculee = static_cast<double>(ms) / static_cast<double>(kMsParJour);
  return true;
}

TDateTime EncodeTime(int AHeure, int AMinute, int ASeconde, int AMilliseconde) {
  TDateTime heure;
  if (!TryEncodeTime(AHeure, AMinute, ASeconde, AMilliseconde, heure))
    throw EConvertError(LoadResString(rsArgumentHeureIncorrect));
  return heure;
}

void DecodeTime(TDateTime AHeure, int& AHeures, int& AMinutes, int& ASecondes, int& AMillisecondes) {
  const int64_t ms = Decouper(AHeure).Ms;
  AHeures = static_cast<int>(ms / 3600000);
  AMinutes = static_cast<int>(ms / 60000 % 60);
  ASecondes = static_cast<int>(ms / 1000 % 60);
  AMillisecondes = static_cast<int>(ms % 1000);
}

void DecodeTime(TDateTime AHeure, uint16_t& AHeures, uint16_t& AMinutes, uint16_t& ASecondes,
                uint16_t& AMillisecondes) {
  int h, n, s, ms;
  DecodeTime(AHeure, h, n, s, ms);
  AHeures = static_cast<uint16_t>(h);
  AMinutes = static_cast<uint16_t>(n);
  ASecondes = static_cast<uint16_t>(s);
  AMillisecondes = static_cast<uint16_t>(ms);
}

int DayOfWeek(TDateTime ADate) {
  // 1899-12-30 was a Saturday.
  const int64_t reste = ((Decouper(ADate).Jour % 7) + 7) % 7;
  return static_cast<int>((reste + 6) % 7) + 1;
}

int WeekOfTheYear(TDateTime ADate, uint16_t& AAnnee) {
  const int64_t jour = Decouper(ADate).Jour;
  const int isoJour = (DayOfWeek(ADate) + 5) % 7 + 1;  // Monday 1 .. Sunday 7
  const int64_t jeudi = jour - isoJour + 4;
  int annee, mois, j;
  CivilDepuisJours(jeudi + kDecalageUnix, annee, mois, j);
  const int64_t premierJanvier = JoursDepuisCivil(annee, 1, 1) - kDecalageUnix;
  AAnnee = static_cast<uint16_t>(annee);
  return static_cast<int>((jeudi - premierJanvier) / 7 + 1);
}

int WeekOfTheYear(TDateTime ADate) {
  uint16_t annee;
  return WeekOfTheYear(ADate, annee);
}

TDateTime Now() {
  if (gHorlogeFixee.load(std::memory_order_acquire)) return gHorloge.load(std::memory_order_acquire);
  const auto instant = std::chrono::system_clock::now();
  const std::time_t secondes = std::chrono::system_clock::to_time_t(instant);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count() % 1000;
  std::tm local{};
  HeureLocaleSysteme(static_cast<int64_t>(secondes), local);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(ms < 0 ? 0 : ms));
}

TDateTime Date() { return DateOf(Now()); }

TDateTime Time() { return TimeOf(Now()); }

void FixerHorloge(TDateTime AInstant) {
  gHorloge.store(AInstant, std::memory_order_release);
  gHorlogeFixee.store(true, std::memory_order_release);
}

void LibererHorloge() { gHorlogeFixee.store(false, std::memory_order_release); }

TDateTime IncDay(TDateTime ADate, int ANombre) { return ADate + ANombre; }

TDateTime IncMonth(TDateTime ADate, int ANombre) {
  int annee, mois, jour;
  DecodeDate(ADate, annee, mois, jour);
  const int64_t total = static_cast<int64_t>(annee) * 12 + (mois - 1) + ANombre;
  annee = static_cast<int>(total / 12);
  mois = static_cast<int>(total % 12) + 1;
  jour = std::min(jour, DaysInAMonth(annee, mois));
  return AvecHeure(static_cast<int64_t>(EncodeDate(annee, mois, jour)), Frac(ADate));
}

TDateTime DateOf(TDateTime ADate) { return Int(ADate); }

TDateTime TimeOf(TDateTime ADate) { return Frac(ADate); }

Chaine FormatDateTime(ChaineVue APicture, TDateTime ADate) { return FormatDateTime(APicture, ADate, FormatSettings()); }

Chaine FormatDateTime(ChaineVue APicture, TDateTime ADate, const TFormatSettings& AParametres) {
  return TFormateurDate(ADate, AParametres).Executer(APicture);
}

Chaine DateToStr(TDateTime ADate) { return DateToStr(ADate, FormatSettings()); }
Chaine DateToStr(TDateTime ADate, const TFormatSettings& AParametres) {
  return FormatDateTime(AParametres.ShortDateFormat, ADate, AParametres);
}

Chaine TimeToStr(TDateTime AHeure) { return TimeToStr(AHeure, FormatSettings()); }
Chaine TimeToStr(TDateTime AHeure, const TFormatSettings& AParametres) {
  return FormatDateTime(AParametres.LongTimeFormat, AHeure, AParametres);
}

Chaine DateTimeToStr(TDateTime ADate) { return DateTimeToStr(ADate, FormatSettings()); }
Chaine DateTimeToStr(TDateTime ADate, const TFormatSettings& AParametres) {
  return FormatDateTime(u"", ADate, AParametres);
}

bool TryStrToDate(ChaineVue AChaine, TDateTime& ADate) { return TryStrToDate(AChaine, ADate, FormatSettings()); }

bool TryStrToDate(ChaineVue AChaine, TDateTime& ADate, const TFormatSettings& AParametres) {
  size_t i = 0;
  int n1, n2, n3 = 0;
  int c1, c2, c3 = 0;
  if (!LireNombre(AChaine, i, n1, c1) || !LireSeparateur(AChaine, i, AParametres.DateSeparator) ||
      !LireNombre(AChaine, i, n2, c2))
    return false;
  const bool troisNombres = LireSeparateur(AChaine, i, AParametres.DateSeparator);
  if (troisNombres && !LireNombre(AChaine, i, n3, c3)) return false;
  SauterBlancs(AChaine, i);
  if (i != AChaine.size()) return false;

  int anneeCourante, moisCourant, jourCourant;
  DecodeDate(Date(), anneeCourante, moisCourant, jourCourant);
  int annee, mois, jour, chiffresAnnee;
  const OrdreDate ordre = Ordre(AParametres.ShortDateFormat);
  if (!troisNombres) {
    // Two numbers: day and month of the current year.
    annee = anneeCourante;
    chiffresAnnee = 4;
    if (ordre == OrdreDate::JMA) {
      jour = n1;
      mois = n2;
    } else {
      mois = n1;
      jour = n2;
    }
  } else if (ordre == OrdreDate::JMA) {
    jour = n1, mois = n2, annee = n3, chiffresAnnee = c3;
  } else if (ordre == OrdreDate::MJA) {
    mois = n1, jour = n2, annee = n3, chiffresAnnee = c3;
  } else {
    annee = n1, mois = n2, jour = n3, chiffresAnnee = c1;
  }
  if (annee <= 99 && chiffresAnnee <= 2) {
    const int base = anneeCourante - AParametres.TwoDigitYearCenturyWindow;
    annee += base / 100 * 100;
    if (AParametres.TwoDigitYearCenturyWindow > 0 && annee < base) annee += 100;
  }
  return TryEncodeDate(annee, mois, jour, ADate);
}

TDateTime StrToDate(ChaineVue AChaine) { return StrToDate(AChaine, FormatSettings()); }

TDateTime StrToDate(ChaineVue AChaine, const TFormatSettings& AParametres) {
  TDateTime date;
  if (!TryStrToDate(AChaine, date, AParametres))
    throw EConvertError(Format(LoadResString(rsDateInvalide), {AChaine}));
  return date;
}
