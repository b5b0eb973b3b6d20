#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationDevoirService.svc.
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
