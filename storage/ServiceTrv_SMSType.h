#pragma once
// Declared in services/interfaces/decl/ServiceTrv_SMSType.svc.
#include "services/interfaces/ServiceTrv_SMSType.h"
