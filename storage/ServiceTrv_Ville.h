#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Ville.svc.
#include "services/interfaces/ServiceTrv_Ville.h"
