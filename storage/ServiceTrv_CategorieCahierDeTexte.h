#pragma once
// Declared in services/interfaces/decl/ServiceTrv_CategorieCahierDeTexte.svc.
#include "services/interfaces/ServiceTrv_CategorieCahierDeTexte.h"
