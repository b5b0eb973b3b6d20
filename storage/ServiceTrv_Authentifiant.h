#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Authentifiant.svc.
#include "services/interfaces/ServiceTrv_Authentifiant.h"
