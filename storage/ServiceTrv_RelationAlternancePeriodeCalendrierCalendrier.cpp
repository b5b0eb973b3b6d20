#include "storage/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier {

void ServiceRelationAlternancePeriodeCalendrierCalendrier(
    TListeProxiesServicesInvocables* AListe, IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>(AListe);
}

}  // namespace ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier
