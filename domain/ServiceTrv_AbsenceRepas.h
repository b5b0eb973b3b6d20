#pragma once
// The pupils' meal absences of the current base: the deletion through their
// service (the interface and its getter: services/interfaces/ServiceTrv_
// AbsenceRepas.h), the walk over the current pupil's meal absences, the
// count of his validated missed meals and the short text of a meal absence.
// Main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

namespace ServiceTrv_AbsenceRepas {

bool Supprimer(uint32_t ANumero);
// The current pupil's meal absences from the year's first date on, by date,
// each made current until the routine answers True; the cursor is put back.
bool PourChaqueAbsenceRepasDeLEleveCourant(const TypeFonctionParcours& ARoutine);
// Lunches and dinners validated as missed between the two dates.
int32_t NombreRepasValidesDeLEleveCourantSurLaPeriode(TDateTime ADateDebut, TDateTime ADateFin);
// "<short day> dd/mm", then " Midi" and " Soir " for the meals validated.
Chaine StrAbsenceRepasCourante();

}  // namespace ServiceTrv_AbsenceRepas
