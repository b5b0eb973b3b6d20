#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Matiere.svc.
#include "services/interfaces/ServiceTrv_Matiere.h"
