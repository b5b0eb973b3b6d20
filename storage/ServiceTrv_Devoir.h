#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Devoir.svc.
#include "services/interfaces/ServiceTrv_Devoir.h"
