#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationElevePilierDeCompetence.svc.
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
