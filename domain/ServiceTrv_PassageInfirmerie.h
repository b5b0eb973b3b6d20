#pragma once
// The call wrapper of the infirmary visits' service (declared with its
// getter in services/interfaces/decl/ServiceTrv_PassageInfirmerie.svc) on
// the current base's list of service proxies. Main thread only.
#include <cstdint>

#include "services/interfaces/ServiceTrv_PassageInfirmerie.h"

namespace ServiceTrv_PassageInfirmerie {
// False when the call raised (the exception goes no further).
bool Supprimer(uint32_t ANumero);
}  // namespace ServiceTrv_PassageInfirmerie
