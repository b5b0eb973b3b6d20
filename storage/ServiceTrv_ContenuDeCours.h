#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ContenuDeCours.svc.
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
