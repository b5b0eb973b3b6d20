#pragma once
// Declared in services/interfaces/decl/ServiceTrv_LettreType.svc.
#include "services/interfaces/ServiceTrv_LettreType.h"
