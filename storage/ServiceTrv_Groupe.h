#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Groupe.svc.
#include "services/interfaces/ServiceTrv_Groupe.h"
