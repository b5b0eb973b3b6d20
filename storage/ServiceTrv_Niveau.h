#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Niveau.svc.
#include "services/interfaces/ServiceTrv_Niveau.h"
