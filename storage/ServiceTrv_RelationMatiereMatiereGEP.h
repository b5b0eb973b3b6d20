#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationMatiereMatiereGEP.svc.
#include "services/interfaces/ServiceTrv_RelationMatiereMatiereGEP.h"
