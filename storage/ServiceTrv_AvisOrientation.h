#pragma once
// Declared in services/interfaces/decl/ServiceTrv_AvisOrientation.svc.
#include "services/interfaces/ServiceTrv_AvisOrientation.h"
