#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ParametresConfiguration.svc.
#include "services/interfaces/ServiceTrv_ParametresConfiguration.h"
