#pragma once
// Declared in services/interfaces/decl/ServiceTrv_RelationAssouplissementMatiereRessource.svc.
#include "services/interfaces/ServiceTrv_RelationAssouplissementMatiereRessource.h"
