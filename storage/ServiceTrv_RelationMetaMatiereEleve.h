#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationMetaMatiereEleve.svc.
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"
