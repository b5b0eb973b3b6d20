#include "storage/ServiceTrv_FonctionPersonnel.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceFonctionPersonnel::Creer(const Chaine&, TypeGenreFonctionPersonnel, uint32_t&) {
  LeverErreurAbstraite();
}

namespace ServiceTrv_FonctionPersonnel {

void ServiceFonctionPersonnel(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFonctionPersonnel>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceFonctionPersonnel>(AListe);
}

}  // namespace ServiceTrv_FonctionPersonnel
