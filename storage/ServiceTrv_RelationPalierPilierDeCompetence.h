#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationPalierPilierDeCompetence.svc.
#include "services/interfaces/ServiceTrv_RelationPalierPilierDeCompetence.h"
