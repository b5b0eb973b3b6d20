#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ParametresBrevet.svc.
#include "services/interfaces/ServiceTrv_ParametresBrevet.h"
