#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Service.svc.
#include "services/interfaces/ServiceTrv_Service.h"
