#pragma once
// Declared in services/interfaces/decl/ServiceTrv_LibelleCours.svc.
#include "services/interfaces/ServiceTrv_LibelleCours.h"
