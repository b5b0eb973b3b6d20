#pragma once
// Declared in services/interfaces/decl/ServiceTrv_PeriodeCalendrier.svc.
#include "services/interfaces/ServiceTrv_PeriodeCalendrier.h"
