#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationClassePilierDeCompetence.svc.
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
