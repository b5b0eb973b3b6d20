#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationPersonnelRessource.svc.
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
