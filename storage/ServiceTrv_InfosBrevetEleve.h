#pragma once
// Declared in services/interfaces/decl/ServiceTrv_InfosBrevetEleve.svc.
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
