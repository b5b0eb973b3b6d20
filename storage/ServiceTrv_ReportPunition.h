#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ReportPunition.svc.
#include "services/interfaces/ServiceTrv_ReportPunition.h"
