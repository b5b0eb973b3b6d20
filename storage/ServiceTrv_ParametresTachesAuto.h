#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ParametresTachesAuto.svc.
#include "services/interfaces/ServiceTrv_ParametresTachesAuto.h"
