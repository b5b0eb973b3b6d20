#include "storage/DeclarationsStockage.h"

#include "services/interfaces/DescriptionService.h"
#include "storage/ArrayOfObject.h"
#include "storage/ServiceTrv_PilierDeCompetence.h"
#include "storage/ServiceTrv_Responsable.h"

void DeclarerStockage() {
  ServiceTrv_PilierDeCompetence::DeclarerExceptions();
  DeclarerArrayOfObject();
  DeclarerDescriptionService(DescriptionServiceResponsable);
}
