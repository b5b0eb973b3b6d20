#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationEleveCompetence.svc.
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
