#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Progression.svc.
#include "services/interfaces/ServiceTrv_Progression.h"
