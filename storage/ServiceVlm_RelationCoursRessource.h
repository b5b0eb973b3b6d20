#pragma once
// Declared in services/interfaces/decl/ServiceVlm_RelationCoursRessource.svc.
#include "services/interfaces/ServiceVlm_RelationCoursRessource.h"
