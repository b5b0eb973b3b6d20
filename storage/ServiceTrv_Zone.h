#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Zone.svc.
#include "services/interfaces/ServiceTrv_Zone.h"
