#pragma once
// Declared in services/interfaces/decl/ServiceTrv_PartieDeClasse.svc.
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
