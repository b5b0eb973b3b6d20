#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Personnel.svc.
#include "services/interfaces/ServiceTrv_Personnel.h"
