#pragma once
// Declared in services/interfaces/decl/ServiceTrv_SymptomeMedical.svc.
#include "services/interfaces/ServiceTrv_SymptomeMedical.h"
