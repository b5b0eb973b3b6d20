#pragma once
// Declared in services/interfaces/decl/ServiceTrv_MotifRetard.svc.
#include "services/interfaces/ServiceTrv_MotifRetard.h"
