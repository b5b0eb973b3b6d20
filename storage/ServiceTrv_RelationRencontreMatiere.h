#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationRencontreMatiere.svc.
#include "services/interfaces/ServiceTrv_RelationRencontreMatiere.h"
