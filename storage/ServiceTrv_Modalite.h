#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Modalite.svc.
#include "services/interfaces/ServiceTrv_Modalite.h"
