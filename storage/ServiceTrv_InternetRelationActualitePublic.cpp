#include "storage/ServiceTrv_InternetRelationActualitePublic.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

IPtr<IResultat> IServiceInternetRelationActualitePublic::SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) {
  LeverErreurAbstraite();
}

namespace ServiceTrv_InternetRelationActualitePublic {

void ServiceInternetRelationActualitePublic(TListeProxiesServicesInvocables* AListe,
                                            IPtr<IServiceInternetRelationActualitePublic>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceInternetRelationActualitePublic>(AListe);
}

}  // namespace ServiceTrv_InternetRelationActualitePublic
