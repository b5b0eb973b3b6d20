#include "storage/ServiceTrv_Devoir.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

IPtr<IResultat> IServiceDevoir::SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) {
  LeverErreurAbstraite();
}

namespace ServiceTrv_Devoir {

void ServiceDevoir(TListeProxiesServicesInvocables* AListe, IPtr<IServiceDevoir>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceDevoir>(AListe);
}

}  // namespace ServiceTrv_Devoir
