#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Professeur.svc.
#include "services/interfaces/ServiceTrv_Professeur.h"
