#pragma once
// Declared in services/interfaces/decl/ServiceTrv_SousItem.svc.
#include "services/interfaces/ServiceTrv_SousItem.h"
