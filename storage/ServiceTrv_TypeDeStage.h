#pragma once
// Declared in services/interfaces/decl/ServiceTrv_TypeDeStage.svc.
#include "services/interfaces/ServiceTrv_TypeDeStage.h"
