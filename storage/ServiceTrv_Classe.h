#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Classe.svc.
#include "services/interfaces/ServiceTrv_Classe.h"
