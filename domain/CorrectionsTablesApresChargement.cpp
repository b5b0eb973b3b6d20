#include "domain/CorrectionsTablesApresChargement.h"

namespace ServiceTrv_ParametresGrille {

void CorrigerApresChargement() {}

}  // namespace ServiceTrv_ParametresGrille
