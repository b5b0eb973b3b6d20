#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Statut.svc.
#include "services/interfaces/ServiceTrv_Statut.h"
