#pragma once
// Declared in services/interfaces/decl/ServiceTrv_InspecteurPedagogique.svc.
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
