#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ExamenScolaire.svc.
#include "services/interfaces/ServiceTrv_ExamenScolaire.h"
