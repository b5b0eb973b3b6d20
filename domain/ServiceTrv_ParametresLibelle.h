#pragma once
// Whether the hour label of a place boundary is shown; the service of the
// timetable's labels (week labels, hour labels of the places, sequence
// labels) is declared with its getter in
// services/interfaces/decl/ServiceTrv_ParametresLibelle.svc. Main thread only.
#include <cstdint>

#include "services/interfaces/ServiceTrv_ParametresLibelle.h"

namespace ServiceTrv_ParametresLibelle {

// The visibility of the start label of APlace, for the printer or the
// screen; for the place after the day's last, that of the last place's end
// label.
bool AfficherHeureLibelle(uint32_t APlace, bool AImprimante);

}  // namespace ServiceTrv_ParametresLibelle
