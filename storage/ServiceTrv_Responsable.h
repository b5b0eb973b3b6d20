#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Responsable.svc.
#include "services/interfaces/ServiceTrv_Responsable.h"
