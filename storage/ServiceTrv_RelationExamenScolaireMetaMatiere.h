#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationExamenScolaireMetaMatiere.svc.
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"
