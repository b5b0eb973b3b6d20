#pragma once
// Declared in services/interfaces/decl/ServiceTrv_NatureSupport.svc.
#include "services/interfaces/ServiceTrv_NatureSupport.h"
