#include "storage/ServiceTrv_GenreEtablissement.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace ServiceTrv_GenreEtablissement {

void ServiceGenreEtablissement(TListeProxiesServicesInvocables* AListe, IPtr<IServiceGenreEtablissement>& AService) {
  // A base object without its list has no service registered at all.
  if (AListe == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceGenreEtablissement::IID)}));
  IPtr<IInterface> proxy = AListe->GetProxy(IServiceGenreEtablissement::IID);
  AService = InterfaceComme<IServiceGenreEtablissement>(proxy);
}

}  // namespace ServiceTrv_GenreEtablissement
