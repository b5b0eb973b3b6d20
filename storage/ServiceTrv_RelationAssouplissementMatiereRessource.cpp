#include "storage/ServiceTrv_RelationAssouplissementMatiereRessource.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_RelationAssouplissementMatiereRessource {

void ServiceRelationAssouplissementMatiereRessource(TListeProxiesServicesInvocables* AListe,
                                                    IPtr<IServiceRelationAssouplissementMatiereRessource>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationAssouplissementMatiereRessource>(AListe);
}

}  // namespace ServiceTrv_RelationAssouplissementMatiereRessource
