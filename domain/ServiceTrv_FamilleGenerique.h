#pragma once
// Declared in services/interfaces/decl/ServiceTrv_FamilleGenerique.svc.
#include "services/interfaces/ServiceTrv_FamilleGenerique.h"
