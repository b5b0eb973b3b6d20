#include "storage/ServiceTrv_RelationEleveResponsable.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceRelationEleveResponsable::CreerAvecInfosComplet(uint32_t, uint32_t, uint32_t, bool, bool, bool, bool,
                                                             uint32_t, uint32_t&) {
  LeverErreurAbstraite();
}

namespace ServiceTrv_RelationEleveResponsable {

void ServiceRelationEleveResponsable(TListeProxiesServicesInvocables* AListe,
                                     IPtr<IServiceRelationEleveResponsable>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationEleveResponsable>(AListe);
}

}  // namespace ServiceTrv_RelationEleveResponsable
