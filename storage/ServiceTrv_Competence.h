#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Competence.svc.
#include "services/interfaces/ServiceTrv_Competence.h"
