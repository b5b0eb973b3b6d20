#pragma once
// The follow-ups of absences and latenesses (letters, SMS, calls and the
// answers received) of the current base: the call wrappers of their service
// (the interface and its getter: services/interfaces/ServiceTrv_
// SuiviAbsenceRetard.h), the walks over follow-ups, the letters and SMS
// sent for an element, and the clean-up run after a load. Main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace ServiceTrv_SuiviAbsenceRetard {

// The created follow-up becomes current; the cursor's access answers.
bool CreerEtAcceder(TypeSuiviAbsenceRetard& ASuivi);
bool Supprimer(uint32_t ANumero);
bool SupprimerCourant();

// Each follow-up made current until the routine answers True; the cursor
// is put back. The element walks take the current row of the absences',
// latenesses', meal absences' or boarding absences' cursor.
bool PourChaqueSuivi(const TypeFonctionParcours& ARoutine);
bool PourChaqueSuiviDeLAbsenceCourante(const TypeFonctionParcours& ARoutine);
bool PourChaqueSuiviDuRetardCourant(const TypeFonctionParcours& ARoutine);
bool PourChaqueSuiviDeLAbsenceRepasCourante(const TypeFonctionParcours& ARoutine);
bool PourChaqueSuiviDeLAbsenceInternatCourante(const TypeFonctionParcours& ARoutine);

// The follow-ups of the element with a letter template: a template gone or
// addressed to recipients of kind 4 counts only when not
// AUniquementAuxResponsables. 0 for a missing element.
int32_t NombreLettresEnvoyees(TypeGenreAbsenceRetard AGenre, uint32_t ANumero, bool AUniquementAuxResponsables);
// The follow-ups with an SMS template sent through the SMS medium.
int32_t NombreSMSEnvoyes(TypeGenreAbsenceRetard AGenre, uint32_t ANumero);
// A follow-up of the absence with a letter or SMS template got an answer.
bool AbsenceAUneReponse(uint32_t ANumeroAbsence);
// When the base is being converted, every follow-up of element 0 is
// deleted; always True.
bool SupprimerSuivisSansElement();

}  // namespace ServiceTrv_SuiviAbsenceRetard
