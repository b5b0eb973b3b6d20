#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Grade.svc.
#include "services/interfaces/ServiceTrv_Grade.h"
