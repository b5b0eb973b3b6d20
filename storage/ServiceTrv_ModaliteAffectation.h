#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ModaliteAffectation.svc.
#include "services/interfaces/ServiceTrv_ModaliteAffectation.h"
