#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Departement.svc.
#include "services/interfaces/ServiceTrv_Departement.h"
