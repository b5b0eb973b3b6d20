#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Simulation.svc.
#include "services/interfaces/ServiceTrv_Simulation.h"
