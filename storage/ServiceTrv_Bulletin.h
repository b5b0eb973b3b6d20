#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Bulletin.svc.
#include "services/interfaces/ServiceTrv_Bulletin.h"
