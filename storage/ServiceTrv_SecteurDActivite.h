#pragma once
// Declared in services/interfaces/decl/ServiceTrv_SecteurDActivite.svc.
#include "services/interfaces/ServiceTrv_SecteurDActivite.h"
