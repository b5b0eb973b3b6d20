#pragma once
// Declared in services/interfaces/decl/ServiceTrv_AvisChefDEtablissement.svc.
#include "services/interfaces/ServiceTrv_AvisChefDEtablissement.h"
