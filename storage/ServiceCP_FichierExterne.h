#pragma once
// Declared in services/interfaces/decl/ServiceCP_FichierExterne.svc.
#include "services/interfaces/ServiceCP_FichierExterne.h"
