#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.svc.
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
