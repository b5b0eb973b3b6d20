#pragma once
// Declared in services/interfaces/decl/ServiceCP_LettreType.svc.
#include "services/interfaces/ServiceCP_LettreType.h"
