#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationPeriodeNotationClasse.svc.
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
