#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationCoursEtiquette.svc.
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
