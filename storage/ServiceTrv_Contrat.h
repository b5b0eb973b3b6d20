#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Contrat.svc.
#include "services/interfaces/ServiceTrv_Contrat.h"
