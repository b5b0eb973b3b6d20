#pragma once
// The guarded calls on the subject constraints of the classes that the
// corrections of the base verification make (a constraint with hours whose
// maximum is 0, an imposed succession without its kind): each fetches
// IServiceContrainteMatiereClasse from the list of the school base of the
// current base number at every call, makes one call and answers True, or
// False when the call raised (the getter's "Service non recensé %s"
// included), the text going to the "DebugME" trace (AppelService.h).
// Main thread only.
#include <cstdint>

#include "tables/timetable/Type_IncompatibiliteMatiereClasse.h"

namespace TraitementsTrv_ContrainteMatiereClasse {

// Deletes the constraint, with its mirror when ASupprimerSymetrique.
bool SupprimerContrainte(uint32_t ANumero, bool ASupprimerSymetrique);
// Sets the hours of the constraint and of its mirror.
bool ModifierMaxHeures(uint32_t ANumero, uint32_t AMaxHeures);
// Sets the kind of imposed succession of the constraint and of its mirror.
bool ModifierGenreSuccessionImposee(uint32_t ANumero, TypeGenreSuccessionImposee AGenre);

}  // namespace TraitementsTrv_ContrainteMatiereClasse
