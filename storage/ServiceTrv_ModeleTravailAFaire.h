#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ModeleTravailAFaire.svc.
#include "services/interfaces/ServiceTrv_ModeleTravailAFaire.h"
