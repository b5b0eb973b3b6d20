#pragma once
// Declared in services/interfaces/decl/ServiceTrv_ModaliteService.svc.
#include "services/interfaces/ServiceTrv_ModaliteService.h"
