#include "storage/ServiceTrv_InternetRelationEvenementPublic.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

IPtr<IResultat> IServiceInternetRelationEvenementPublic::SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) {
  LeverErreurAbstraite();
}

namespace ServiceTrv_InternetRelationEvenementPublic {

void ServiceInternetRelationEvenementPublic(TListeProxiesServicesInvocables* AListe,
                                            IPtr<IServiceInternetRelationEvenementPublic>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceInternetRelationEvenementPublic>(AListe);
}

}  // namespace ServiceTrv_InternetRelationEvenementPublic
