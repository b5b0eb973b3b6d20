#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Site.svc.
#include "services/interfaces/ServiceTrv_Site.h"
