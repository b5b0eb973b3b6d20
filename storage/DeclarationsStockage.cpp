#include "storage/DeclarationsStockage.h"

#include "storage/ArrayOfObject.h"
#include "storage/ServiceTrv_PilierDeCompetence.h"

void DeclarerStockage() {
  ServiceTrv_PilierDeCompetence::DeclarerExceptions();
  DeclarerArrayOfObject();
}
