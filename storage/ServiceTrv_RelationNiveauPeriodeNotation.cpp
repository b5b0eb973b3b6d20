#include "storage/ServiceTrv_RelationNiveauPeriodeNotation.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationNiveauPeriodeNotation {

void ServiceRelationNiveauPeriodeNotation(TListeProxiesServicesInvocables* AListe,
                                          IPtr<IServiceRelationNiveauPeriodeNotation>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationNiveauPeriodeNotation>(AListe);
}

}  // namespace ServiceTrv_RelationNiveauPeriodeNotation
