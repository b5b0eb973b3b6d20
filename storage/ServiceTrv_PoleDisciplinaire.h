#pragma once
// Declared in services/interfaces/decl/ServiceTrv_PoleDisciplinaire.svc.
#include "services/interfaces/ServiceTrv_PoleDisciplinaire.h"
