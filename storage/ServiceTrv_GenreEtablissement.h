#pragma once
// Declared in services/interfaces/decl/ServiceTrv_GenreEtablissement.svc.
#include "services/interfaces/ServiceTrv_GenreEtablissement.h"
