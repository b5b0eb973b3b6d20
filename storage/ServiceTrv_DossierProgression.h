#pragma once
// Declared in services/interfaces/decl/ServiceTrv_DossierProgression.svc.
#include "services/interfaces/ServiceTrv_DossierProgression.h"
