#pragma once
// Declared in services/interfaces/decl/ServiceTrv_FonctionProf.svc.
#include "services/interfaces/ServiceTrv_FonctionProf.h"
