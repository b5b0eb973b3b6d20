#pragma once
// Declared in services/interfaces/decl/ServiceTrv_VisaCahierDeTexte.svc.
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"
