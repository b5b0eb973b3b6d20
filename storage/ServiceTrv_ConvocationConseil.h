#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ConvocationConseil.svc.
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
