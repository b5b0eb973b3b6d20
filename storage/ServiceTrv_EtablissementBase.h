#pragma once
// Declared in services/interfaces/decl/ServiceTrv_EtablissementBase.svc.
#include "services/interfaces/ServiceTrv_EtablissementBase.h"
