#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Palier.svc.
#include "services/interfaces/ServiceTrv_Palier.h"
