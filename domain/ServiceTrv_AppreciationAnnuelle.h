#pragma once
// Declared in services/interfaces/decl/ServiceTrv_AppreciationAnnuelle.svc.
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
