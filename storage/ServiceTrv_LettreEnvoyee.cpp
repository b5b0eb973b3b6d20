#include "storage/ServiceTrv_LettreEnvoyee.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

IPtr<IResultat> IServiceLettreEnvoyee::SupprimerToutes(TypeOptionOperationTableau) { LeverErreurAbstraite(); }

namespace ServiceTrv_LettreEnvoyee {

void ServiceLettreEnvoyee(TListeProxiesServicesInvocables* AListe, IPtr<IServiceLettreEnvoyee>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceLettreEnvoyee>(AListe);
}

}  // namespace ServiceTrv_LettreEnvoyee
