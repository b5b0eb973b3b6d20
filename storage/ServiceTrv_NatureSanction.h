#pragma once
// Declared in services/interfaces/decl/ServiceTrv_NatureSanction.svc.
#include "services/interfaces/ServiceTrv_NatureSanction.h"
