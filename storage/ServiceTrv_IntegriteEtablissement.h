#pragma once
// Declared in services/interfaces/decl/ServiceTrv_IntegriteEtablissement.svc.
#include "services/interfaces/ServiceTrv_IntegriteEtablissement.h"
