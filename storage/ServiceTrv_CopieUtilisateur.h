#pragma once
// Declared in services/interfaces/decl/ServiceTrv_CopieUtilisateur.svc.
#include "services/interfaces/ServiceTrv_CopieUtilisateur.h"
