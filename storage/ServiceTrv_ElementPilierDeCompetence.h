#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ElementPilierDeCompetence.svc.
#include "services/interfaces/ServiceTrv_ElementPilierDeCompetence.h"
