#pragma once
// Declared in services/interfaces/decl/ServiceTrv_Entete.svc.
#include "services/interfaces/ServiceTrv_Entete.h"
