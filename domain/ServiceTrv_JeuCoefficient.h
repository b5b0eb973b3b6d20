#pragma once
// Declared in services/interfaces/decl/ServiceTrv_JeuCoefficient.svc.
#include "services/interfaces/ServiceTrv_JeuCoefficient.h"
