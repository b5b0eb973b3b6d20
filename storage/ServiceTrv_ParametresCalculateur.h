#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ParametresCalculateur.svc.
#include "services/interfaces/ServiceTrv_ParametresCalculateur.h"
