#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Salle.svc.
#include "services/interfaces/ServiceTrv_Salle.h"
