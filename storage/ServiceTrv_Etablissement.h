#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Etablissement.svc.
#include "services/interfaces/ServiceTrv_Etablissement.h"
