#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Civilite.svc.
#include "services/interfaces/ServiceTrv_Civilite.h"
