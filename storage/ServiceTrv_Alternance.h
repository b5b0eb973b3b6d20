#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Alternance.svc.
#include "services/interfaces/ServiceTrv_Alternance.h"
