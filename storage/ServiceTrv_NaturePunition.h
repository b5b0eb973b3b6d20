#pragma once
// Declared in services/interfaces/decl/ServiceTrv_NaturePunition.svc.
#include "services/interfaces/ServiceTrv_NaturePunition.h"
