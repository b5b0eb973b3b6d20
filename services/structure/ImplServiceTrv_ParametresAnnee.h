#pragma once
// The settings service of the school year (TParametresAnnee of the school
// base): most methods forward to the block's setters; the marking window
// stays ordered; an official marking end carries the class closures that
// fell on it; and moving the first or the last date of the year reworks the
// dated rows so that they fit the new year: absences, lateness and course
// exclusions keep their real time (their places, counted from the week
// origin, drop by the origin's shift), rows outside the year are deleted or
// cut, courses and lesson-book entries move by whole weeks, exemptions are
// clipped, marking dates reset and the pupils' class and group memberships
// follow the year's ends. The other services are reached through the
// service's own list; rows are read from the tables, changed only through
// their services.
//
// Each move of a date runs in one transaction of the base: a failure
// part-way (a callee that raises, absences or lateness that no retry can
// move) leaves the block and every table as they were, and goes on to the
// caller. Registered with the mask 10; no parameter is translated. Main
// thread only.
#include "services/interfaces/ServiceTrv_ParametresAnnee.h"
#include "services/structure/ImplServiceTrv_Parametres.h"

class TParametresAnnee;

class TServiceParametresAnnee final : public TServiceLocal, public IServiceParametresAnnee {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresAnnee, TParametresAnnee)
  // Both dates to the block (even unchanged with AForcer); then, when the
  // last date differs from the one held before, the marking dates are
  // brought within it (AjusterNotationSurDerniereDate).
  void ModifierPremiereEtDerniereDate(TDateTime AValeurPremiere, TDateTime AValeurDerniere, bool AForcer) override;
  void ModifierNombreSemaines(uint32_t AValeur) override;
  // The courses' flag has no effect.
  void ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur,
                                  bool AvecActualisationDomainesCours) override;
  void ModifierCouleursFrequences(uint32_t ANumerateur, uint32_t ANumeroFreq, int32_t AValeur) override;
  void ModifierFrequencesActives(uint32_t ANumerateur, bool AValeur) override;
  // The end stored; for the trimesters and semesters, the class closures of
  // the predefined marking period that fell on the old end (to the day)
  // move to the new one (IServiceRelationPeriodeNotationClasse).
  void ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriodeNotationOfficielle,
                                                TDateTime ADate) override;
  // A start after the end (an end before the start) takes the other
  // bound's place, and the other bound takes the value: the window always
  // ends ordered.
  void ModifierDateNotationDebut(TDateTime ADateNotationDebut) override;
  void ModifierDateNotationFin(TDateTime ADateNotationFin) override;
  void ModifierAnneeScolaire(const Chaine& AAnneeScolaire) override;
  // The year starts on APremiereDate (the week origin is the grid week's
  // first day before it); the last date stays unless AffecterDerniereDate,
  // or it would fall before the new start or beyond 52 weeks, in which
  // cases it becomes the origin + 363. The dates go through the base's
  // list. Then, unless APourConstructionBaseExemple, the rows move to the
  // new origin and the memberships follow the dates; holidays, exemptions,
  // marking dates and the year's label as the dates changed. Always answers
  // nil. A grid whose first day of the week is outside 1..7 raises
  // EArgumentInvalide before anything changes.
  IPtr<IResultat> AffecterPremiereDate(TDateTime APremiereDate, bool AffecterDerniereDate, bool AForcerAnneeScolaire,
                                       bool APourConstructionBaseExemple, bool AForcer) override;
  // The year ends on ADerniereDate; the first date moves to 363 days before
  // the end of the last grid week when the year would otherwise exceed 52
  // weeks or start after its end. The rows move (first date changed) or are
  // cut at the new end; memberships, holidays, exemptions, marking dates and
  // the label follow. Always answers nil; the same refusal of a grid
  // without a valid first day.
  IPtr<IResultat> AffecterDerniereDate(TDateTime ADerniereDate) override;

 private:
  // The year's values an operation starts from.
  struct TAnnee {
    TDateTime Premiere = 0;
    TDateTime Derniere = 0;
    TDateTime Origine = 0;    // first day of the first grid week
    TDateTime FinGrille = 0;  // last day of the last grid week
  };
  TAnnee Annee() const;
  // The grid's first day of the week, 1 (Sunday) .. 7; EArgumentInvalide
  // for another value (the moves to a week day would never end).
  int PremierJourSemaine() const;

  // Marking start, end and official ends brought within a new last date.
  void AjusterNotationSurDerniereDate();
  // The class closures of the trimesters' and semesters' predefined marking
  // periods that fell on AAncienne move to ANouvelle.
  void ReporterDateClotureVS(TDateTime AAncienne, TDateTime ANouvelle);
  // Absences, lateness and course exclusions moved from the old origin to
  // the new one and cut to the year; courses and lesson-book entries moved
  // by whole weeks.
  void DecalerSurPremierLundi(TDateTime AAncienneOrigine);
  // The last date moved, the first kept: what lies beyond the new end is
  // cut or deleted; courses and lesson-book entries checked against the
  // year's weeks when the end of the last week moved.
  void CouperSurDerniereDate(TDateTime AAncienneFinGrille);
  // The pupils' class and group memberships follow the year's ends (only
  // when the first date moved).
  void AjusterAffectationsEleves(const TAnnee& AAvant, const TAnnee& AApres);
  // Exemptions outside the year deleted, overflowing ones clipped.
  void AjusterDispenses();
  // Marking window and official ends recomputed from the year's dates.
  void ReinitialiserDatesNotation();
  // The year's label from the first date, when asked or when its calendar
  // year changed.
  void ActualiserAnneeScolaire(const TAnnee& AAvant, bool AForcer);
};
