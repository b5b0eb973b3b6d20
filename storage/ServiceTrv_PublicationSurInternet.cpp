#include "storage/ServiceTrv_PublicationSurInternet.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_PublicationSurInternet {

void ServicePublicationSurInternet(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IServicePublicationSurInternet>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServicePublicationSurInternet>(AListe);
}

}  // namespace ServiceTrv_PublicationSurInternet
