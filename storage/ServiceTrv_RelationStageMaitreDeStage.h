#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationStageMaitreDeStage.svc.
#include "services/interfaces/ServiceTrv_RelationStageMaitreDeStage.h"
