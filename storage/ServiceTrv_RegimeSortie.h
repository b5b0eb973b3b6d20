#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RegimeSortie.svc.
#include "services/interfaces/ServiceTrv_RegimeSortie.h"
