#pragma once
// Declared in services/interfaces/decl/ServiceTrv_PeriodeNotation.svc.
#include "services/interfaces/ServiceTrv_PeriodeNotation.h"
