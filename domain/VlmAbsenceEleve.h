#pragma once
// The pupils' absences of the current base: finding an absence, the absences
// of a pupil over dates or places, the state of an absence, the colour of
// its reason, where an open absence really ends, the subjects it makes the
// pupil miss and the texts of its dates and hours.
//
// An absence spans absolute places of the year's grid; its PlaceFin all
// bits set (cPlaceFinAbsenceOuverte) means it is still open, so places are
// always compared unsigned: an open absence reaches every later place.
// A "worked" place lies on an open week day of the school year, not on a
// holiday nor a free half-day.
//
// Main thread only: the routines share the cursors of the current base.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

struct TypeAbsenceEleve;

struct TypeDatePeriode {
  TDateTime Debut = 0;
  TDateTime Fin = 0;
};

class TAbsence {
 public:
  TAbsence() = delete;

  // The absence of that base with the record's pupil and first place; 0
  // when none.
  static uint32_t GetArticleNumero(uint32_t A_IBase, const TypeAbsenceEleve& AAbsenceEleve);
  static uint32_t GetArticleNumero(const TypeAbsenceEleve& AAbsenceEleve);
  // The pupil's absences meeting the closed range, by increasing start.
  static TypeListeCardinal ListeAbsencesDEleveEntreLesPlaces(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                             uint32_t APlaceFin);
  // The pupil's absences whose days meet the dates, by increasing start.
  static TypeListeCardinal ListeAbsencesDEleve(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // The days of the absence meet the period. Raises for a missing absence.
  static bool AbsenceSurPeriode(uint32_t ANumero, TypeDatePeriode& LaPeriode);
  // Its last place; for an open one the present place, moved back to the
  // last worked place (0 when none). Raises for a missing absence.
  static uint32_t PlaceFinReelle(uint32_t ANumero);
  // The subjects of the pupil's courses within the absence, each once, in
  // the order met; and their labels, sorted, as a delimited list.
  static TypeListeCardinal ListeMatieresAbsence(uint32_t ANumero);
  static Chaine StrMatieresAbsence(uint32_t ANumero);
  // The hour labels of its start and of its real end, the "dd/mm" of its
  // first and last days, and the whole text.
  static Chaine StrHeureDebut(uint32_t ANumero);
  static Chaine StrHeureFin(uint32_t ANumero);
  static Chaine StrDateJourDebut(uint32_t ANumero);
  static Chaine StrDateJourFin(uint32_t ANumero);
  static Chaine StrDatesEtHeures(uint32_t ANumero, bool ACourt);
};

class TGestionAbsenceEleve : public TAbsence {
 public:
  TGestionAbsenceEleve() = delete;

  // False for a number that designates no absence.
  static bool EstUneAbsenceOuverte(uint32_t ANumero);
  static bool EstUneAbsenceOuverte(const TypeAbsenceEleve& AArticle);
  static bool EstReglee(uint32_t ANumero);
  static bool MotifEstRecevable(uint32_t ANumero);
  // The colour of its reason; white for a missing absence.
  static int32_t GetCouleurMotif(uint32_t ANumero);
  static int32_t GetCouleurMotif(const TypeAbsenceEleve& AArticle);
  static bool EstDuJour(uint32_t ANumero, TDateTime ADate);
  // As PlaceFinReelle, from the place before the present one: the place in
  // progress never counts. 0 for a missing absence.
  static uint32_t GetPlaceFinReelle(uint32_t ANumero);
  static uint32_t GetPlaceFinReelle(const TypeAbsenceEleve& AArticle);
};
