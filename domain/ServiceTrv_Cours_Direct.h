#pragma once
// The call wrappers that delete courses of the current base through the
// course service, locked courses and courses of closed weeks included. Each
// makes one call; a raised exception becomes False (AppelService.h). The
// interfaces of the unit are in services/interfaces/ServiceTrv_Cours_Direct.h.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"

namespace ServiceTrv_Cours_Direct {

// True unless the call raised: the refusal returned is not looked at.
bool SupprimerCours(uint32_t ACours);
// True at once for an empty array; else True when no refusal came back.
bool SupprimerTableauCours(TOpenArray<uint32_t> ATableau);

}  // namespace ServiceTrv_Cours_Direct
