#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ClasseHistorique.svc.
#include "services/interfaces/ServiceTrv_ClasseHistorique.h"
