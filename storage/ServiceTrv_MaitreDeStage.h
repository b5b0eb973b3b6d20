#pragma once
// Declared in services/interfaces/decl/ServiceTrv_MaitreDeStage.svc.
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
