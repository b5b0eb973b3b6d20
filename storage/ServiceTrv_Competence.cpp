#include "storage/ServiceTrv_Competence.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceCompetence::Creer(uint32_t, int32_t, const Chaine&, const Chaine&, bool, uint32_t&) {
  LeverErreurAbstraite();
}

namespace ServiceTrv_Competence {

void ServiceCompetence(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCompetence>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceCompetence>(AListe);
}

}  // namespace ServiceTrv_Competence
