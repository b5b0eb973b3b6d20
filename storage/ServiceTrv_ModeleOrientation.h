#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ModeleOrientation.svc.
#include "services/interfaces/ServiceTrv_ModeleOrientation.h"
