#pragma once
// Declared in services/interfaces/decl/ServiceTrv_FonctionPersonnel.svc.
#include "services/interfaces/ServiceTrv_FonctionPersonnel.h"
