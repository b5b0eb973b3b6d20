#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RegimeEleve.svc.
#include "services/interfaces/ServiceTrv_RegimeEleve.h"
