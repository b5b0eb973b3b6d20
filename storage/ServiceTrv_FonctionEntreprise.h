#pragma once
// Declared in services/interfaces/decl/ServiceTrv_FonctionEntreprise.svc.
#include "services/interfaces/ServiceTrv_FonctionEntreprise.h"
