#pragma once
// Declared in services/interfaces/decl/ServiceTrv_AutorisationPersonnel.svc.
#include "services/interfaces/ServiceTrv_AutorisationPersonnel.h"
