#pragma once
// Declared in services/interfaces/decl/ServiceTrv_LieuDossier.svc.
#include "services/interfaces/ServiceTrv_LieuDossier.h"
