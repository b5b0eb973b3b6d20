#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ClassePrev.svc.
#include "services/interfaces/ServiceTrv_ClassePrev.h"
