#pragma once
// Declared in services/interfaces/decl/ServiceTrv_SequenceAbsence.svc.
#include "services/interfaces/ServiceTrv_SequenceAbsence.h"
