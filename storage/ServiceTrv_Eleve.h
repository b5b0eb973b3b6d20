#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Eleve.svc.
#include "services/interfaces/ServiceTrv_Eleve.h"
