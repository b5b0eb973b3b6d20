#pragma once
// Declared in services/interfaces/decl/ServiceTrv_MotifAbsenceEleve.svc.
#include "services/interfaces/ServiceTrv_MotifAbsenceEleve.h"
