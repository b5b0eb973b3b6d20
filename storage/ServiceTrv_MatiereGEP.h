#pragma once
// Declared in services/interfaces/decl/ServiceTrv_MatiereGEP.svc.
#include "services/interfaces/ServiceTrv_MatiereGEP.h"
