#pragma once
// What the services of the events that incident files hold (punishments,
// sanctions, absences, late arrivals) do alike when such an event goes or
// leaves its files. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "tables/school-life/Type_GenreElementDossier.h"

class TServiceLocal;
enum TypeGenreAbsenceRetard : uint8_t;

namespace DossiersIncidents {

// The file elements naming event AElement of kind AGenre deleted, then the
// files it was the only element of (found before the elements go), each
// through its service; inside the caller's transaction. No call when the
// event is in no file.
void RetirerDesDossiers(const TServiceLocal& AService, uint32_t AElement, TypeGenreElementDossier AGenre);

// The due date a letter template gives an absence or a late arrival until
// the mailing sets a real one: 1.0, a mark that a letter is to be sent, not
// a date; 0 without template.
TDateTime EcheancePourLettre(uint32_t ANumeroLettreType);

// A follow-up of kind AGenre made for event AElement, through its service.
void CreerSuivi(const TServiceLocal& AService, uint32_t AElement, TypeGenreAbsenceRetard AGenre);

// The file elements naming event AElement of kind AGenre, then its
// follow-ups of kind AGenreSuivi, deleted through their services; inside
// the caller's transaction. An empty list makes no call, so that a base
// whose list lacks one of these services can still delete events that have
// no such rows.
void SupprimerElementsEtSuivis(const TServiceLocal& AService, uint32_t AElement, TypeGenreElementDossier AGenre,
                               TypeGenreAbsenceRetard AGenreSuivi);

}  // namespace DossiersIncidents
