#pragma once
// Declared in services/interfaces/decl/ServiceTrv_PublicationSurInternet.svc.
#include "services/interfaces/ServiceTrv_PublicationSurInternet.h"
