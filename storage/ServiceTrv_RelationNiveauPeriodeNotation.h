#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationNiveauPeriodeNotation.svc.
#include "services/interfaces/ServiceTrv_RelationNiveauPeriodeNotation.h"
