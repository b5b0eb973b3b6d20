#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Ponderation.svc.
#include "services/interfaces/ServiceTrv_Ponderation.h"
