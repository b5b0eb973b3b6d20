#include "queries/Requetes_Places.h"

#include <cmath>
#include <cstdint>

#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/timetable/TableTrv_JourFerie.h"

MK_DEFINIR_CLASSE(TRequetesPlaces, TRequetesXi, nullptr)

namespace {

constexpr int64_t cSecondesParJour = 86400;
// Weeks a domain can name when holidays are looked for.
constexpr int32_t cDerniereSemaineDomaine = 55;

}  // namespace

TRequetesPlaces::TRequetesPlaces(TXiJourFerie* AJoursFeries, TParametresGrille* AGrille, TParametresAnnee* AAnnee,
                                 TParametresLibelle* ALibelle)
    : FJoursFeries(AJoursFeries), FGrille(AGrille), FAnnee(AAnnee), FLibelle(ALibelle) {}

// ------------------------------------------------------------ grid values

uint32_t TRequetesPlaces::PlacesParJour() const {
  const uint32_t places = FGrille->GetPlacesParSequence() * FGrille->GetSequencesParJour();
  return places == 0 ? 1 : places;
}

uint32_t TRequetesPlaces::PlacesOuvertesParSemaine() const {
  uint32_t jours = 0;
  for (Boolean ouvert : FGrille->GetJoursOuvres())
    if (ouvert) ++jours;
  return jours * PlacesParJour();
}

uint32_t TRequetesPlaces::PlaceCoupure() const { return FGrille->GetPlaceDemiJourneeAbsence(); }

bool TRequetesPlaces::JourOuvert(int32_t ARang) const {
  return ARang >= 0 && ARang <= 6 && FGrille->GetJoursOuvres()[size_t(ARang)];
}

int64_t TRequetesPlaces::JourDeDate(TDateTime ADate) const { return static_cast<int64_t>(std::trunc(ADate)); }

int64_t TRequetesPlaces::Origine() const {
  // The latest day on or before the first date of the year that is the
  // grid's first week day; worked out by rank so that a grid whose first day
  // is not set still answers.
  const TDateTime premiere = FAnnee->GetPremiereDate();
  return JourDeDate(premiere) - RangJourDeDate(premiere);
}

// ------------------------------------------------------------ conversions

uint32_t TRequetesPlaces::PlaceDeDate(TDateTime ADate) const {
  return static_cast<uint32_t>((JourDeDate(ADate) - Origine()) * int64_t(PlacesParJour()));
}

TDateTime TRequetesPlaces::DateDePlace(uint32_t APlace) const {
  return static_cast<TDateTime>(Origine() + int64_t(APlace / PlacesParJour()));
}

int32_t TRequetesPlaces::PlaceDansJourDHeure(TDateTime ADate) const {
  // Compared in whole seconds: labels are whole minutes, and the time of a
  // date is kept to the second.
  int heures = 0, minutes = 0, secondes = 0, millisecondes = 0;
  DecodeTime(ADate, heures, minutes, secondes, millisecondes);
  const int64_t t = int64_t(heures) * 3600 + minutes * 60 + secondes;
  const auto enSecondes = [](TDateTime AHeure) {
    return static_cast<int64_t>(std::llround((AHeure - std::floor(AHeure)) * cSecondesParJour));
  };
  const auto debut = [&](uint32_t AIndice) { return enSecondes(FLibelle->GetHoraire(H_Debut, AIndice)); };
  const auto fin = [&](uint32_t AIndice) { return enSecondes(FLibelle->GetHoraire(H_Fin, AIndice)); };
  const uint32_t places = PlacesParJour();
  if (debut(0) > t) return 0;
  if (fin(places - 1) <= t) return int32_t(places - 1);
  for (uint32_t i = 0; i < places; ++i)
    if (debut(i) <= t && (t < debut(i + 1) || t < fin(i))) return int32_t(i);
  return -1;
}

uint32_t TRequetesPlaces::PlaceDeDateHeure(TDateTime ADate) const {
  return static_cast<uint32_t>(PlaceDansJourDHeure(ADate)) + PlaceDeDate(ADate);
}

TDateTime TRequetesPlaces::HeureDeLibelle(ChaineVue ALibelle) {
  size_t i = 0;
  const auto lireNombre = [&](int& AValeur) {
    const size_t debut = i;
    AValeur = 0;
    while (i < ALibelle.size() && i - debut < 2 && ALibelle[i] >= u'0' && ALibelle[i] <= u'9')
      AValeur = AValeur * 10 + (ALibelle[i++] - u'0');
    return i > debut;
  };
  while (i < ALibelle.size() && ALibelle[i] == u' ') ++i;
  int heures = 0, minutes = 0;
  if (!lireNombre(heures)) return 0;
  if (i >= ALibelle.size() || (ALibelle[i] != u'h' && ALibelle[i] != u'H' && ALibelle[i] != u':')) return 0;
  ++i;
  // "8h" stands for 8 o'clock.
  if (i < ALibelle.size() && !lireNombre(minutes)) return 0;
  while (i < ALibelle.size() && ALibelle[i] == u' ') ++i;
  if (i != ALibelle.size() || heures > 23 || minutes > 59) return 0;
  return (heures * 60.0 + minutes) / 1440.0;
}

TDateTime TRequetesPlaces::DateHeureDePlace(uint32_t APlace, bool AFin) const {
  const uint32_t tranche = APlace % PlacesParJour();
  const Chaine libelle = AFin ? FLibelle->GetLibelleFinPlace(tranche) : FLibelle->GetLibelleHoraire(tranche);
  return DateDePlace(APlace) + HeureDeLibelle(libelle);
}

uint32_t TRequetesPlaces::PlaceCalendaireDansSemaine(uint32_t APlaceOuvree) const {
  const uint32_t ppj = PlacesParJour();
  const uint32_t jour = APlaceOuvree / ppj;
  uint32_t ouverts = 0, fermes = 0;
  for (int32_t rang = 0; rang <= 6 && ouverts <= jour; ++rang) {
    if (JourOuvert(rang))
      ++ouverts;
    else
      ++fermes;
  }
  return APlaceOuvree + fermes * ppj;
}

uint32_t TRequetesPlaces::PlaceDeSemaineSelonGrille(uint32_t APlaceOuvree) const {
  const uint32_t ppj = PlacesParJour();
  const uint32_t jour = APlaceOuvree / ppj;
  if (jour > 6) return APlaceOuvree;
  return uint32_t(FGrille->GetIndiceJourOuvre(int32_t(jour))) * ppj + APlaceOuvree % ppj;
}

uint32_t TRequetesPlaces::PlaceDeSemaine(uint32_t APlaceOuvree, int32_t ASemaine) const {
  return PlaceCalendaireDansSemaine(APlaceOuvree) + PlacesParSemaine() * uint32_t(ASemaine - 1);
}

uint32_t TRequetesPlaces::PlaceOuvreeDansSemaine(uint32_t APlaceCalendaire, bool& ATrouve) const {
  const uint32_t ppj = PlacesParJour();
  const uint32_t jour = APlaceCalendaire / ppj;
  ATrouve = jour <= 6 && JourOuvert(int32_t(jour));
  if (!ATrouve) return PlacesOuvertesParSemaine();
  uint32_t fermes = 0;
  for (uint32_t rang = 0; rang < jour; ++rang)
    if (!JourOuvert(int32_t(rang))) ++fermes;
  return APlaceCalendaire - fermes * ppj;
}

uint32_t TRequetesPlaces::DecomposerPlace(uint32_t APlace, int32_t& ASemaine, bool& ATrouve) const {
  ASemaine = int32_t(APlace / PlacesParSemaine() + 1);
  return PlaceOuvreeDansSemaine(APlace % PlacesParSemaine(), ATrouve);
}

std::pair<int32_t, uint32_t> TRequetesPlaces::SemaineEtPlaceDansSemaine(uint32_t APlace) const {
  return {int32_t(APlace / PlacesParSemaine() + 1), APlace % PlacesParSemaine()};
}

TDateTime TRequetesPlaces::DateDePlaceDeSemaine(uint32_t APlaceOuvree, int32_t ASemaine) const {
  const uint32_t place = PlaceDeSemaine(APlaceOuvree, ASemaine);
  const uint32_t ppw = PlacesParSemaine();
  return static_cast<TDateTime>(Origine() + 7 * int64_t(place / ppw) + (place % ppw) / PlacesParJour());
}

int32_t TRequetesPlaces::RangJourDeDate(TDateTime ADate) const {
  const int32_t jour = DayOfWeek(ADate);
  const int32_t premier = int32_t(FGrille->GetPremierJourSemaine());
  return ((jour - premier) % 7 + 7) % 7;
}

int32_t TRequetesPlaces::RangJourDePlace(uint32_t APlace) const { return RangJourDeDate(DateDePlace(APlace)); }

int32_t TRequetesPlaces::RangJourDePlaceOuvree(uint32_t APlaceOuvree) const {
  const uint32_t jour = APlaceOuvree / PlacesParJour();
  uint32_t ouverts = 0;
  for (int32_t rang = 0; rang <= 6; ++rang) {
    if (!JourOuvert(rang)) continue;
    if (ouverts == jour) return rang;
    ++ouverts;
  }
  return int32_t(ouverts);
}

uint32_t TRequetesPlaces::PremierePlaceDemiJournee(uint32_t APlace) const {
  const uint32_t ppj = PlacesParJour();
  const uint32_t debutJour = ppj * (APlace / ppj);
  return EstApresMidi(APlace) ? debutJour + PlaceCoupure() : debutJour;
}

uint32_t TRequetesPlaces::DernierePlaceDemiJournee(uint32_t APlace) const {
  const uint32_t ppj = PlacesParJour();
  const uint32_t debutJour = ppj * (APlace / ppj);
  return EstApresMidi(APlace) ? debutJour + ppj - 1 : debutJour + PlaceCoupure() - 1;
}

bool TRequetesPlaces::EstApresMidi(uint32_t APlace) const { return APlace % PlacesParJour() >= PlaceCoupure(); }

// ------------------------------------------------------------ days and places

bool TRequetesPlaces::EstJourOuvre(bool AAvecFeries, TDateTime ADate) const {
  const int64_t jour = JourDeDate(ADate);
  if (jour < JourDeDate(FAnnee->GetPremiereDate()) || jour > JourDeDate(FAnnee->GetDerniereDate())) return false;
  if (!JourOuvert(RangJourDeDate(ADate))) return false;
  if (AAvecFeries && FJoursFeries->EstJourFerie(ADate)) return false;
  return true;
}

bool TRequetesPlaces::EstPlaceDeJourOuvre(uint32_t APlace) const { return EstJourOuvre(true, DateDePlace(APlace)); }

bool TRequetesPlaces::EstDemiJourneeLibreDeRang(TypeDemiJournee ADemiJournee, int32_t ARang) const {
  // The free half-days are kept by open-day count, as the main server stores
  // them.
  const int32_t position = FGrille->GetNombreJoursOuvres(ARang);
  return FGrille->GetJoursLibres()[size_t(ADemiJournee)][size_t(position)];
}

bool TRequetesPlaces::EstDemiJourneeLibre(uint32_t APlace) const {
  const TDateTime date = DateDePlace(APlace);
  if (!EstJourOuvre(false, date)) return false;
  return EstDemiJourneeLibreDeRang(EstApresMidi(APlace) ? TypeDemiJournee::ApresMidi : TypeDemiJournee::Matin,
                                   RangJourDeDate(date));
}

bool TRequetesPlaces::EstPlaceOuvree(uint32_t APlace) const {
  return EstPlaceDeJourOuvre(APlace) && !EstDemiJourneeLibre(APlace);
}

bool TRequetesPlaces::EstPlaceLibre(uint32_t APlace) const {
  return EstPlaceDeJourOuvre(APlace) && EstDemiJourneeLibre(APlace);
}

bool TRequetesPlaces::EstDemiJourneeOuvree(TypeDemiJournee ADemiJournee, TDateTime ADate) const {
  if (!EstJourOuvre(false, ADate)) return false;
  if (EstDemiJourneeLibreDeRang(ADemiJournee, RangJourDeDate(ADate))) return false;
  return !FJoursFeries->EstJourFerie(ADate);
}

TypeDomaine TRequetesPlaces::SemainesFerieesDePlace(uint32_t APlaceOuvree, const TypeDomaine& ADomaine) const {
  TypeDomaine resultat;
  // The place falls on the same week day every week: its day in week w is
  // its day in the first week plus 7 (w - 1), worked out once rather than
  // for each week of the domain. A place so far out that its later weeks'
  // numbers wrap round (a damaged base) keeps the week-by-week reckoning.
  const bool sansDebordement = uint64_t(PlaceCalendaireDansSemaine(APlaceOuvree)) +
                                   uint64_t(PlacesParSemaine()) * uint64_t(cDerniereSemaineDomaine - 1) <=
                               UINT32_MAX;
  const TDateTime premierJour = DateDePlaceDeSemaine(APlaceOuvree, 1);
  for (int32_t semaine = 1; semaine <= cDerniereSemaineDomaine; ++semaine) {
    if (!ADomaine.Contient(uint32_t(semaine))) continue;
    const TDateTime jour =
        sansDebordement ? premierJour + 7 * (semaine - 1) : DateDePlaceDeSemaine(APlaceOuvree, semaine);
    if (FJoursFeries->EstJourFerie(jour)) resultat.Inclure(uint8_t(semaine));
  }
  return resultat;
}

// ------------------------------------------------------------ searches

uint32_t TRequetesPlaces::PlaceOuvreeSuivante(uint32_t APlace) const {
  if (EstPlaceDeJourOuvre(APlace)) return APlace;
  const int64_t ppj = PlacesParJour();
  const int64_t origine = Origine();
  const int64_t premierJour = JourDeDate(FAnnee->GetPremiereDate());
  const int64_t limite = (JourDeDate(FAnnee->GetDerniereDate()) - origine) * ppj + ppj - 1;
  const auto ouvert = [&](int64_t AJour) { return EstJourOuvre(true, static_cast<TDateTime>(AJour)); };
  int64_t place = int64_t(APlace) + 1;
  int64_t jour = origine + place / ppj;
  do {
    if (!ouvert(jour)) {
      // Days before the year are never open: go straight to its first day.
      jour = jour + 1 < premierJour ? premierJour : jour + 1;
      place = (jour - origine) * ppj;
    }
  } while (!ouvert(jour) && place < limite);
  return static_cast<uint32_t>(place);
}

uint32_t TRequetesPlaces::PlaceOuvreePrecedente(uint32_t APlace) const {
  if (EstPlaceDeJourOuvre(APlace)) return APlace;
  const int64_t ppj = PlacesParJour();
  const int64_t origine = Origine();
  const int64_t dernierJour = JourDeDate(FAnnee->GetDerniereDate());
  const int64_t limite = (JourDeDate(FAnnee->GetPremiereDate()) - origine) * ppj + ppj - 1;
  const auto ouvert = [&](int64_t AJour) { return EstJourOuvre(true, static_cast<TDateTime>(AJour)); };
  int64_t place = int64_t(APlace) - 1;
  // Place 0 has nothing before it.
  if (place < 0) return 0;
  int64_t jour = origine + place / ppj;
  do {
    if (!ouvert(jour)) {
      // Days after the year are never open: go straight to its last day.
      jour = jour - 1 > dernierJour ? dernierJour : jour - 1;
      place = (jour - origine) * ppj + ppj - 1;
    }
  } while (!ouvert(jour) && place >= limite);
  return place < 0 ? 0 : static_cast<uint32_t>(place);
}
