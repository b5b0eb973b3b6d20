#pragma once
// TRequetesPlaces: the time arithmetic of the base. Courses, absences,
// council sessions and availabilities are stored in places, one place being
// one slot of the timetable grid; these queries turn places into dates,
// week numbers and open places within a week, and back, and say which days,
// half-days and places are open.
//
// An absolute place is (whole days since the grid origin) x places per day +
// slot within the day; the grid origin is the first day of the week that
// holds the first date of the school year. A week always counts seven
// calendar days; the places that stored rows keep within a week skip the
// closed days (open places).
//
// The query reads its blocks and the holidays at each call and keeps no
// state. No operation raises and none allocates. Main thread only.
#include <cstdint>
#include <utility>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "tables/common/Type_JoursSemaine.h"

class TXiJourFerie;
class TParametresGrille;
class TParametresAnnee;
class TParametresLibelle;

class TRequetesPlaces : public TRequetesXi {
  MK_CLASSE(TRequetesPlaces);

 public:
  // References only: the base object owns the table and the blocks and frees
  // them after this query.
  TRequetesPlaces(TXiJourFerie* AJoursFeries, TParametresGrille* AGrille, TParametresAnnee* AAnnee,
                  TParametresLibelle* ALibelle);

  // ---- Conversions
  // The first place of the date (no bound check).
  uint32_t PlaceDeDate(TDateTime ADate) const;
  // The whole day that holds the place.
  TDateTime DateDePlace(uint32_t APlace) const;
  // The slot of the day that holds the time of day of ADate: 0 before the
  // first slot, the last slot at or after its end, -1 when no slot holds it.
  int32_t PlaceDansJourDHeure(TDateTime ADate) const;
  uint32_t PlaceDeDateHeure(TDateTime ADate) const;
  // The day of the place with the time of the start (AFin false) or of the
  // end (AFin true) label of its slot.
  TDateTime DateHeureDePlace(uint32_t APlace, bool AFin) const;
  // Open place within the week -> calendar place within the week, walking
  // the days (a value past the last open place counts every closed day).
  uint32_t PlaceCalendaireDansSemaine(uint32_t APlaceOuvree) const;
  // The same through the grid's rank of the n-th open day; a value past the
  // last open day comes back unchanged.
  uint32_t PlaceDeSemaineSelonGrille(uint32_t APlaceOuvree) const;
  // Absolute place of an open place in a week numbered from 1.
  uint32_t PlaceDeSemaine(uint32_t APlaceOuvree, int32_t ASemaine) const;
  // Calendar place within the week -> open place; on a closed day ATrouve
  // is false and the result is the number of open places per week.
  uint32_t PlaceOuvreeDansSemaine(uint32_t APlaceCalendaire, bool& ATrouve) const;
  // The week (from 1) and the open place within it of an absolute place.
  uint32_t DecomposerPlace(uint32_t APlace, int32_t& ASemaine, bool& ATrouve) const;
  // The week (from 1) and the calendar place within it.
  std::pair<int32_t, uint32_t> SemaineEtPlaceDansSemaine(uint32_t APlace) const;
  // The date of an open place of a week numbered from 1.
  TDateTime DateDePlaceDeSemaine(uint32_t APlaceOuvree, int32_t ASemaine) const;
  // Rank 0..6 of the week day counted from the grid's first day.
  int32_t RangJourDeDate(TDateTime ADate) const;
  int32_t RangJourDePlace(uint32_t APlace) const;
  // Rank of the open day that holds the open place; the number of open days
  // past the last one.
  int32_t RangJourDePlaceOuvree(uint32_t APlaceOuvree) const;
  // First and last place of the half-day of the place.
  uint32_t PremierePlaceDemiJournee(uint32_t APlace) const;
  uint32_t DernierePlaceDemiJournee(uint32_t APlace) const;
  bool EstApresMidi(uint32_t APlace) const;

  // ---- Days and places
  // Inside the school year (both bounds included), on an open week day and,
  // with AAvecFeries, not a holiday.
  bool EstJourOuvre(bool AAvecFeries, TDateTime ADate) const;
  bool EstPlaceDeJourOuvre(uint32_t APlace) const;
  // The half-day of the place is free (its day being an open day of the
  // year, holidays not looked at).
  bool EstDemiJourneeLibre(uint32_t APlace) const;
  // A place where teaching can take place.
  bool EstPlaceOuvree(uint32_t APlace) const;
  bool EstPlaceLibre(uint32_t APlace) const;
  bool EstDemiJourneeOuvree(TypeDemiJournee ADemiJournee, TDateTime ADate) const;
  // The weeks of ADomaine (1 to 55) in which the open place falls on a
  // holiday.
  TypeDomaine SemainesFerieesDePlace(uint32_t APlaceOuvree, const TypeDomaine& ADomaine) const;

  // ---- Searches, bounded by the school year
  // APlace when its day is open, else the first place of the next open day
  // (stopped at the last place of the year).
  uint32_t PlaceOuvreeSuivante(uint32_t APlace) const;
  // APlace when its day is open, else the last place of the previous open
  // day (stopped at the first day of the year; 0 when nothing precedes).
  uint32_t PlaceOuvreePrecedente(uint32_t APlace) const;

  // The time of day of a timetable label: hours, "h" (or the ":" of the
  // labels the grid generates), minutes; midnight for an empty label or a
  // text that is not a time.
  static TDateTime HeureDeLibelle(ChaineVue ALibelle);

 private:
  // Places per day, 1 for a grid without places so that no division fails.
  uint32_t PlacesParJour() const;
  uint32_t PlacesParSemaine() const { return PlacesParJour() * 7; }
  uint32_t PlacesOuvertesParSemaine() const;
  uint32_t PlaceCoupure() const;
  // Whole day of the grid origin.
  int64_t Origine() const;
  int64_t JourDeDate(TDateTime ADate) const;
  bool JourOuvert(int32_t ARang) const;
  bool EstDemiJourneeLibreDeRang(TypeDemiJournee ADemiJournee, int32_t ARang) const;

  TXiJourFerie* FJoursFeries;
  TParametresGrille* FGrille;
  TParametresAnnee* FAnnee;
  TParametresLibelle* FLibelle;
};
