#pragma once
// The guarded call on the pupils' marks that the verification of a base
// makes (the interface and its getter: services/interfaces/ServiceTrv_NoteDEleve.h):
// it fetches IServiceNoteDEleve from the list of the school base of the
// current base number at each call, makes one call and answers True, or
// False when the call raised (the getter's "Service non recensé %s"
// included), the text going to the "DebugME" trace (AppelService.h).
// Main thread only.
#include <cstdint>

namespace ServiceTrv_NoteDEleve {

// Deletes the mark, with the recomputation of its assessment's mean when
// AAvecMAJDevoir.
bool SupprimerNote(uint32_t ANumeroNoteDEleve, bool AAvecMAJDevoir);

}  // namespace ServiceTrv_NoteDEleve
