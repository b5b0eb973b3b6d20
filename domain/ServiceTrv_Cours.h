#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Cours.svc.
#include "services/interfaces/ServiceTrv_Cours.h"
