#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ObjetDossier.svc.
#include "services/interfaces/ServiceTrv_ObjetDossier.h"
