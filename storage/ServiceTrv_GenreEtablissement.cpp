#include "storage/ServiceTrv_GenreEtablissement.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_GenreEtablissement {

void ServiceGenreEtablissement(TListeProxiesServicesInvocables* AListe, IPtr<IServiceGenreEtablissement>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceGenreEtablissement>(AListe);
}

}  // namespace ServiceTrv_GenreEtablissement
