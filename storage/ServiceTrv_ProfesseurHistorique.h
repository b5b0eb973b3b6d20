#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ProfesseurHistorique.svc.
#include "services/interfaces/ServiceTrv_ProfesseurHistorique.h"
