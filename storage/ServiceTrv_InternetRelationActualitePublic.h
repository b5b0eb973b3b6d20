#pragma once
// Declared in services/interfaces/decl/ServiceTrv_InternetRelationActualitePublic.svc.
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
