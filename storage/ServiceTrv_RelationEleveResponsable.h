#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationEleveResponsable.svc.
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
