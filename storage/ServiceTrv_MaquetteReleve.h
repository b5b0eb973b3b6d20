#pragma once
// Declared in services/interfaces/decl/ServiceTrv_MaquetteReleve.svc.
#include "services/interfaces/ServiceTrv_MaquetteReleve.h"
