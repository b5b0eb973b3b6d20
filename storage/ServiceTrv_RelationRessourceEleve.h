#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationRessourceEleve.svc and
// services/interfaces/decl/ServiceVlm_RelationRessourceEleve.svc.
#include "services/interfaces/ServiceTrv_RelationRessourceEleve.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
