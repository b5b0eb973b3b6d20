#pragma once
// Declared in services/interfaces/decl/ServiceTrv_NiveauDAcquisition.svc.
#include "services/interfaces/ServiceTrv_NiveauDAcquisition.h"
