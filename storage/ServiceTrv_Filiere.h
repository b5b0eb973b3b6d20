#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Filiere.svc.
#include "services/interfaces/ServiceTrv_Filiere.h"
