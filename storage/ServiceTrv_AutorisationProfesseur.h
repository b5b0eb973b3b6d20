#pragma once
// Declared in services/interfaces/decl/ServiceTrv_AutorisationProfesseur.svc.
#include "services/interfaces/ServiceTrv_AutorisationProfesseur.h"
