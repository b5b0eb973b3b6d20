#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ProgrammationPunition.svc.
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
