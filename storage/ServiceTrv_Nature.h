#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Nature.svc.
#include "services/interfaces/ServiceTrv_Nature.h"
