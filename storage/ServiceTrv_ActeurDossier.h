#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ActeurDossier.svc.
#include "services/interfaces/ServiceTrv_ActeurDossier.h"
