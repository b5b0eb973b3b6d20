#pragma once
// Declared in services/interfaces/decl/ServiceTrv_PilierDeCompetence.svc.
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"
