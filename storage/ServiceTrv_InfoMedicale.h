#pragma once
// Declared in services/interfaces/decl/ServiceTrv_InfoMedicale.svc.
#include "services/interfaces/ServiceTrv_InfoMedicale.h"
