#pragma once
// Declared in services/interfaces/decl/ServiceTrv_InternetRelationEvenementPublic.svc.
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
