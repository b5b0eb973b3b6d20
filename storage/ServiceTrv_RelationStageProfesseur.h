#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationStageProfesseur.svc.
#include "services/interfaces/ServiceTrv_RelationStageProfesseur.h"
