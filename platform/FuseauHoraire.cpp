#include "platform/FuseauHoraire.h"

#include <memory>

#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/vtzone.h>

#include "platform/Exceptions.h"

namespace FuseauHoraire {

namespace {

// Days from 1899-12-30 to 1970-01-01.
constexpr double kDecalageEpoqueUnix = 25569.0;
constexpr double kMillisecondesParJour = 86400000.0;

icu::UnicodeString VersIcu(ChaineVue ATexte) {
  return icu::UnicodeString(ATexte.data(), static_cast<int32_t>(ATexte.size()));
}

Chaine DepuisIcu(const icu::UnicodeString& ATexte) {
  return Chaine(ATexte.getBuffer(), static_cast<size_t>(ATexte.length()));
}

[[noreturn]] void LeverFuseauInconnu(ChaineVue AIdentifiant) {
  throw EConvertError(u"Fuseau horaire inconnu : " + Chaine(AIdentifiant));
}

std::unique_ptr<icu::TimeZone> Fuseau(ChaineVue AIdentifiant) {
  std::unique_ptr<icu::TimeZone> fuseau(icu::TimeZone::createTimeZone(VersIcu(AIdentifiant)));
  if (!fuseau || *fuseau == icu::TimeZone::getUnknown()) LeverFuseauInconnu(AIdentifiant);
  return fuseau;
}

}  // namespace

Chaine FuseauSysteme() {
  std::unique_ptr<icu::TimeZone> fuseau(icu::TimeZone::detectHostTimeZone());
  if (!fuseau || *fuseau == icu::TimeZone::getUnknown()) return u"UTC";
  icu::UnicodeString identifiant;
  fuseau->getID(identifiant);
  return DepuisIcu(identifiant);
}

bool FuseauConnu(ChaineVue AIdentifiant) {
  std::unique_ptr<icu::TimeZone> fuseau(icu::TimeZone::createTimeZone(VersIcu(AIdentifiant)));
  return fuseau && *fuseau != icu::TimeZone::getUnknown();
}

TDateTime LocaleVersUTC(TDateTime ALocale, ChaineVue AIdentifiant) {
  UErrorCode erreur = U_ZERO_ERROR;
  icu::GregorianCalendar calendrier(Fuseau(AIdentifiant).release(), erreur);
  if (U_FAILURE(erreur)) LeverFuseauInconnu(AIdentifiant);
  int annee, mois, jour, heure, minute, seconde, milliseconde;
  DecodeDate(ALocale, annee, mois, jour);
  DecodeTime(ALocale, heure, minute, seconde, milliseconde);
  calendrier.clear();
  calendrier.set(annee, mois - 1, jour, heure, minute, seconde);
  calendrier.set(UCAL_MILLISECOND, milliseconde);
  const UDate instant = calendrier.getTime(erreur);
  if (U_FAILURE(erreur)) throw EConvertError(u"Date hors du fuseau horaire " + Chaine(AIdentifiant));
  return instant / kMillisecondesParJour + kDecalageEpoqueUnix;
}

Chaine DefinitionVTimezone(ChaineVue AIdentifiant, TDateTime ADepuisUTC) {
  Fuseau(AIdentifiant);
  std::unique_ptr<icu::VTimeZone> fuseau(icu::VTimeZone::createVTimeZoneByID(VersIcu(AIdentifiant)));
  if (!fuseau) LeverFuseauInconnu(AIdentifiant);
  UErrorCode erreur = U_ZERO_ERROR;
  icu::UnicodeString texte;
  fuseau->write((ADepuisUTC - kDecalageEpoqueUnix) * kMillisecondesParJour, texte, erreur);
  if (U_FAILURE(erreur)) LeverFuseauInconnu(AIdentifiant);
  return DepuisIcu(texte);
}

}  // namespace FuseauHoraire
