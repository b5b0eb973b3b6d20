#pragma once
// Declared in services/interfaces/decl/ServiceTrv_EtiquetteCours.svc.
#include "services/interfaces/ServiceTrv_EtiquetteCours.h"
