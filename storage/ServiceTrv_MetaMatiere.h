#pragma once
// Declared in services/interfaces/decl/ServiceTrv_MetaMatiere.svc.
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
