#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Punition.svc.
#include "services/interfaces/ServiceTrv_Punition.h"
