#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ParametresGrille.svc.
#include "services/interfaces/ServiceTrv_ParametresGrille.h"
