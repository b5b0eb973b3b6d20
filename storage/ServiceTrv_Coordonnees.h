#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Coordonnees.svc.
#include "services/interfaces/ServiceTrv_Coordonnees.h"
