#include "storage/ServiceTrv_PilierDeCompetence.h"

#include "datacore/ListeProxiesServicesInvocables.h"

MK_DEFINIR_EXCEPTION_SERIALISABLE(EOrdrePlusPetitQueUn, EExceptionSerialisable)

namespace ServiceTrv_PilierDeCompetence {

void DeclarerExceptions() { EOrdrePlusPetitQueUn::DeclarerMetaInfoClasse(); }

void ServicePilierDeCompetence(TListeProxiesServicesInvocables* AListe, IPtr<IServicePilierDeCompetence>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServicePilierDeCompetence>(AListe);
}

}  // namespace ServiceTrv_PilierDeCompetence
