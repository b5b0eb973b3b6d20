#pragma once
// Declared in services/interfaces/decl/ServiceTrv_SuiviStage.svc.
#include "services/interfaces/ServiceTrv_SuiviStage.h"
