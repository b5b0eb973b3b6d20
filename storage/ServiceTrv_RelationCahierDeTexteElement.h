#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationCahierDeTexteElement.svc.
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
