#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationPeriodeNotationService.svc.
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
