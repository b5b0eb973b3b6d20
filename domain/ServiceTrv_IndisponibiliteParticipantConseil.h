#pragma once
// The guarded calls on the participants' unavailabilities that the verification
// of a base makes (the interface and its getter:
// services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h): each fetches the
// service from the list of the school base of the current base number at
// each call, makes one call and answers True, or False when the call raised
// (the getter's "Service non recensé %s" included) or returned an error
// result, the text going to the "DebugME" trace (AppelService.h).
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"

namespace ServiceTrv_IndisponibiliteParticipantConseil {

// The rows deleted, each on its own (a failing one stops nothing); True
// without any call for an empty array.
bool SupprimerIndisponibilites(TOpenArray<uint32_t> ATableau);
// The row's first and last places.
bool ModifierPlacesIndisponibilite(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin);

}  // namespace ServiceTrv_IndisponibiliteParticipantConseil
