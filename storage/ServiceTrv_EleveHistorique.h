#pragma once
// Declared in services/interfaces/decl/ServiceTrv_EleveHistorique.svc.
#include "services/interfaces/ServiceTrv_EleveHistorique.h"
