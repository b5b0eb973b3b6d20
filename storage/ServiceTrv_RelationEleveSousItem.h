#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationEleveSousItem.svc.
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
