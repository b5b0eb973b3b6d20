#pragma once
// Declared in services/interfaces/decl/ServiceTrv_AppreciationGenerique.svc.
#include "services/interfaces/ServiceTrv_AppreciationGenerique.h"
