#pragma once
// Declared in services/interfaces/decl/ServiceTrv_LettreEnvoyee.svc.
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
