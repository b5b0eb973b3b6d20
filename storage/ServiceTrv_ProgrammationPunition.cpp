#include "storage/ServiceTrv_ProgrammationPunition.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceProgrammationPunition::CreerSurModele(TypeProgrammationPunition&, uint32_t&) { LeverErreurAbstraite(); }

namespace ServiceTrv_ProgrammationPunition {

void ServiceProgrammationPunition(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IServiceProgrammationPunition>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceProgrammationPunition>(AListe);
}

}  // namespace ServiceTrv_ProgrammationPunition
