#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Mention.svc.
#include "services/interfaces/ServiceTrv_Mention.h"
