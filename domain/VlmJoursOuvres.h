#pragma once
// The school days of the current base: the state of a date (school day,
// holiday, closed week day, outside the school year) and the nearest school
// day to a date. The warning that a date is no school day goes to the event
// journal (category "Base"): the server has no screen to show it on.
// Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"

enum TypeEtatJourOuvre : uint8_t { EJO_Ouvre, EJO_Ferie, EJO_NonOuvre, EJO_HorsAnnee };

namespace VlmJoursOuvres {

// Outside the year first, then a holiday, then a closed week day.
TypeEtatJourOuvre EtatDuJour(TDateTime ADate);
// Inside the year, an open week day and, with AAvecFeries, no holiday.
bool EstJourDeCours(bool AAvecFeries, TDateTime ADate);
// The whole day of ADate when it is a school day (or 0); else the nearest
// school day, holidays excluded, walking backwards (ARecul) or forwards
// within [ADateMin, ADateMax] (the school year when ADateMin is 0), then the
// other way when the first walk leaves the bounds. With AAvertir the state
// of ADate is journaled first: "Le <date> est un jour férié".
TDateTime JourOuvreLePlusProche(bool ARecul, bool AAvertir, TDateTime ADateMax, TDateTime ADateMin, TDateTime ADate);

}  // namespace VlmJoursOuvres
