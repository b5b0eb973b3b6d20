#pragma once
// Declared in services/interfaces/decl/ServiceTrv_InternetCategorie.svc.
#include "services/interfaces/ServiceTrv_InternetCategorie.h"
