#pragma once
// Declared in services/interfaces/decl/ServiceTrv_MotifAbsenceRessource.svc.
#include "services/interfaces/ServiceTrv_MotifAbsenceRessource.h"
