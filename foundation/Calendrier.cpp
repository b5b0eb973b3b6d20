#include "foundation/Calendrier.h"

#include <algorithm>

#include "foundation/RessourcesFondation.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/ParametresFormat.h"

namespace {

constexpr int kLundi = 2;

// Whole days of a date; a date that is no number raises ERangeError.
int64_t Jours(TDateTime ADate) { return Trunc(ADate); }

int64_t DivisionPlancher(int64_t ANumerateur, int64_t ADenominateur) {
  const int64_t quotient = ANumerateur / ADenominateur;
  return (ANumerateur % ADenominateur != 0 && ANumerateur < 0) ? quotient - 1 : quotient;
}

// Calendar month AMois (possibly beyond December once) of AAnnee.
void Avancer(int& AAnnee, int& AMois) {
  if (AMois > 12) {
    AMois -= 12;
    ++AAnnee;
  }
}

TDateTime DernierJourDuMois(int AAnnee, int AMois) { return EncodeDate(AAnnee, AMois, DaysInAMonth(AAnnee, AMois)); }

// Days back to the Monday on or before a day of weekday ADow.
int JoursDepuisLundi(int ADow) { return (ADow - kLundi + 7) % 7; }

}  // namespace

TypeNombreJours TMethodesCalendrier::NombreJours(uint16_t AAnnee, TypeNombreMois AMois) {
  if (AMois < 1 || AMois > 12) throw ERangeError(Format(LoadResString(rsNumeroMoisIncorrect), {int(AMois)}));
  return TypeNombreJours(DaysInAMonth(AAnnee, AMois));
}

int32_t TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire) {
  if (ACalendaire) return WeekOfTheYear(ADate);
  return int32_t(DivisionPlancher(Jours(ADate) - Jours(APremiereDate), 7) + 1);
}

void TMethodesCalendrier::DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, int32_t& ASemaine,
                                              int32_t& AJour) {
  const int64_t d = Jours(ADate) - Jours(APremiereDate);
  const int64_t semaines = DivisionPlancher(d, 7);
  ASemaine = int32_t(semaines + 1);
  AJour = int32_t(d - 7 * semaines);
}

TDateTime TMethodesCalendrier::ChaineEnDate(ChaineVue AChaine) {
  TDateTime date;
  if (!TryStrToDate(AChaine, date)) return -1;
  return date;
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime ADate) {
  const TDateTime jour = TDateTime(Jours(ADate));
  const int dow = DayOfWeek(jour);
  switch (dow) {
    case 1:  // Sunday
      return jour + 1;
    case 6:  // Friday
    case 7:  // Saturday
      return jour + (9 - dow);
    default:  // Monday to Thursday
      return jour - (dow - kLundi);
  }
}

TDateTime TMethodesCalendrier::PremierJourSemaineLePlusProche(uint32_t APremierJourSemaine, TDateTime ADate) {
  const TDateTime jour = TDateTime(Jours(ADate));
  return jour + TDateTime((int64_t(APremierJourSemaine) + 10 - DayOfWeek(jour)) % 7 - 3);
}

TDateTime TMethodesCalendrier::DernierJourSemaineLePlusProche(uint32_t APremierJourSemaine, TDateTime ADate) {
  const TDateTime jour = TDateTime(Jours(ADate));
  return jour + TDateTime((int64_t(APremierJourSemaine) + 9 - DayOfWeek(jour)) % 7 - 3);
}

TDateTime TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(TDateTime ADate) {
  int annee, mois, jour;
  DecodeDate(ADate, annee, mois, jour);
  const TDateTime premierSeptembre = EncodeDate(mois >= 8 ? annee : annee - 1, 9, 1);
  const int recul = JoursDepuisLundi(DayOfWeek(premierSeptembre));
  // Tuesday and Wednesday go back to Monday, Thursday to Sunday forward.
  return recul <= 2 ? premierSeptembre - recul : premierSeptembre - recul + 7;
}

Chaine TMethodesCalendrier::StrAnneeScolaire(TDateTime ADate) {
  int annee, mois, jour;
  DecodeDate(ADate, annee, mois, jour);
  return IntToStr(annee) + u"-" + IntToStr(annee + 1);
}

Chaine TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t ANumeroSemaine, TDateTime APremiereDate,
                                                  bool ACalendaire) {
  if (!ACalendaire) return UIntToStr(ANumeroSemaine);
  return IntToStr(WeekOfTheYear(APremiereDate + 7.0 * (int64_t(ANumeroSemaine) - 1)));
}

Chaine TMethodesCalendrier::PlusXSemainesEnChaine(TDateTime ADate, int32_t ANombreSemaines) {
  return DateToStr(ADate + 7.0 * ANombreSemaines);
}

TypeNombreMois TMethodesCalendrier::NumeroDuMoisDeRang(TDateTime APremiereDate, uint32_t ARangMois) {
  int annee, mois, jour;
  DecodeDate(APremiereDate, annee, mois, jour);
  int64_t numero = int64_t(mois) + ARangMois - 1;
  if (numero > 12) numero -= 12;
  return TypeNombreMois(numero);
}

TDateTime TMethodesCalendrier::PremierJourDuMois(TDateTime APremiereDate, uint32_t ARangMois, bool AChercherLundi) {
  int annee, mois, jour;
  DecodeDate(APremiereDate, annee, mois, jour);
  // A rank far beyond the year stays far beyond it (EncodeDate refuses it)
  // without overflowing.
  int numero = int(std::min<int64_t>(int64_t(mois) + ARangMois - 1, 100));
  Avancer(annee, numero);
  const TDateTime premier = EncodeDate(annee, numero, 1);
  if (!AChercherLundi) return premier;
  return premier - JoursDepuisLundi(DayOfWeek(premier));
}

TDateTime TMethodesCalendrier::Date(uint32_t ANumeroSemaine, int32_t AJourSemaine, TDateTime APremiereDate) {
  const int a = DayOfWeek(APremiereDate);
  const int64_t decalage = a <= AJourSemaine ? int64_t(AJourSemaine) - a : 7 - (a - int64_t(AJourSemaine));
  return APremiereDate + 7.0 * (int64_t(ANumeroSemaine) - 1) + TDateTime(decalage);
}

Chaine TMethodesCalendrier::JourSemaineToStr(uint32_t AJourSemaine, bool NomLong) {
  if (AJourSemaine < 1 || AJourSemaine > 7)
    throw ERangeError(Format(LoadResString(rsJourSemaineIncorrect), {int64_t(AJourSemaine)}));
  const TFormatSettings& parametres = FormatSettings();
  return NomLong ? parametres.LongDayNames[AJourSemaine - 1] : parametres.ShortDayNames[AJourSemaine - 1];
}

Chaine TMethodesCalendrier::StrNumeroMoisEnFrancais(TypeNombreMois ANumeroDuMois, bool AvecMoisLong,
                                                    bool APremiereLettreMajuscule) {
  if (ANumeroDuMois < 1 || ANumeroDuMois > 12)
    throw ERangeError(Format(LoadResString(rsNumeroMoisIncorrect), {int(ANumeroDuMois)}));
  const TFormatSettings& parametres = FormatSettings();
  Chaine nom = AvecMoisLong ? parametres.LongMonthNames[ANumeroDuMois - 1]
                            : parametres.ShortMonthNames[ANumeroDuMois - 1];
  if (APremiereLettreMajuscule && !nom.empty()) nom = AnsiUpperCase(Copy(nom, 1, 1)) + Copy(nom, 2, int(nom.size()));
  return nom;
}

void TMethodesCalendrier::ConvertirLeMoisEnFrancais(Chaine& AChaineDate, bool AvecMoisLong,
                                                    bool APremiereLettreMajuscule) {
  const int espace = Pos(u" ", AChaineDate);
  const int32_t numero = StrToInt(Copy(AChaineDate, espace + 1, 2));
  if (numero < 1 || numero > 12) throw ERangeError(Format(LoadResString(rsNumeroMoisIncorrect), {numero}));
  const Chaine nom = StrNumeroMoisEnFrancais(TypeNombreMois(numero), AvecMoisLong, APremiereLettreMajuscule);
  AChaineDate = Copy(AChaineDate, 1, espace) + nom + Copy(AChaineDate, espace + 3, int(AChaineDate.size()));
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(TypeNombreMois AMois, TDateTime APremiereDate,
                                                       int32_t& ADebut, int32_t& AFin, bool ACorrigerHorsAnnee) {
  int annee, mois, jour;
  DecodeDate(APremiereDate, annee, mois, jour);
  int numero = mois + AMois - 1;
  Avancer(annee, numero);
  const int64_t premiereDate = Jours(APremiereDate);
  const int64_t premier = Jours(EncodeDate(annee, numero, 1));
  const int64_t dernier = Jours(DernierJourDuMois(annee, numero));
  // Truncating divisions, as the week numbers of a month always were.
  ADebut = int32_t(std::max<int64_t>((premier - premiereDate) / 7 + 1, 1));
  AFin = int32_t((dernier - premiereDate) / 7 + 1);
  if (ACorrigerHorsAnnee && AFin > 52) AFin = 52;
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(uint32_t ANumeroSemaine,
                                                                    TDateTime APremiereDate, int32_t& ADebut,
                                                                    int32_t& AFin, TypeNombreMois& AMois,
                                                                    TypeNombreMois& ANumeroMois) {
  const TDateTime debutSemaine = APremiereDate + 7.0 * (int64_t(ANumeroSemaine) - 1);
  int annee, mois, jour;
  DecodeDate(debutSemaine, annee, mois, jour);
  int anneeFin, moisFin, jourFin;
  DecodeDate(debutSemaine + 6, anneeFin, moisFin, jourFin);
  // The week goes to the month that holds at least four of its days.
  if ((anneeFin != annee || moisFin != mois) && jourFin >= 4) {
    annee = anneeFin;
    mois = moisFin;
  }
  int anneePremiere, moisPremiere, jourPremiere;
  DecodeDate(APremiereDate, anneePremiere, moisPremiere, jourPremiere);
  const int n = (annee != anneePremiere || (ANumeroSemaine == 52 && mois == moisPremiere)) ? mois + 12 : mois;
  ANumeroMois = TypeNombreMois(n + 1 - moisPremiere);
  CalculerSemainesDuMoisNumero(ANumeroMois, APremiereDate, ADebut, AFin, false);
  // A first partial week of three days or less belongs to the month before,
  // a last one to the month after.
  const int dowPremier = DayOfWeek(EncodeDate(annee, mois, 1));
  if (ANumeroMois > 1 && (dowPremier == 6 || dowPremier == 7 || dowPremier == 1)) ++ADebut;
  const int dowDernier = DayOfWeek(DernierJourDuMois(annee, mois));
  if (ANumeroMois <= 12 && dowDernier >= 2 && dowDernier <= 4) --AFin;
  if (AFin > 52) AFin = 52;
  AMois = TypeNombreMois(n > 12 ? n - 12 : n);
}

void TMethodesCalendrier::AnalyserMois(uint8_t AMoisRelatif, TDateTime APremiereDate, uint16_t& AAnnee,
                                       uint16_t& AMois, uint16_t& APremierJour, uint16_t& ADernierJour) {
  int annee, mois, jour;
  DecodeDate(APremiereDate, annee, mois, jour);
  int numero = mois + AMoisRelatif - 1;
  Avancer(annee, numero);
  AAnnee = uint16_t(annee);
  AMois = uint16_t(numero);
  APremierJour = uint16_t(AMoisRelatif == 1 ? jour : 1);
  // The school year ends the day before its anniversary.
  ADernierJour = uint16_t(AMoisRelatif == 13 ? jour - 1 : DaysInAMonth(annee, numero));
}

void TMethodesCalendrier::AnalyserMois(uint8_t AMoisRelatif, TDateTime APremiereDate, uint16_t& AAnnee,
                                       uint16_t& AMois) {
  uint16_t premierJour, dernierJour;
  AnalyserMois(AMoisRelatif, APremiereDate, AAnnee, AMois, premierJour, dernierJour);
}

TypeNombreMois TMethodesCalendrier::GetNumeroMoisAbsolu(uint8_t AMoisRelatif, TDateTime APremiereDate) {
  uint16_t annee, mois;
  AnalyserMois(AMoisRelatif, APremiereDate, annee, mois);
  return TypeNombreMois(mois);
}
