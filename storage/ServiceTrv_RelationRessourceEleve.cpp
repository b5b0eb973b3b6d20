#include "storage/ServiceTrv_RelationRessourceEleve.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

IPtr<IResultat> IServiceRelationRessourceEleve::ModifierDateDebutTableau(TOpenArray<uint32_t>, TDateTime,
                                                                         TypeOptionOperationTableau) {
  LeverErreurAbstraite();
}

IPtr<IResultat> IServiceRelationRessourceEleve::SupprimerTableau(TOpenArray<uint32_t>, bool, bool, bool,
                                                                 TypeOptionOperationTableau) {
  LeverErreurAbstraite();
}

namespace ServiceTrv_RelationRessourceEleve {

void ServiceRelationRessourceEleveTrv(TListeProxiesServicesInvocables* AListe,
                                      IPtr<IServiceRelationRessourceEleveTrv>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationRessourceEleveTrv>(AListe);
}

}  // namespace ServiceTrv_RelationRessourceEleve

namespace ServiceVlm_RelationRessourceEleve {

void ServiceRelationRessourceEleve(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IServiceRelationRessourceEleve>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceRelationRessourceEleve>(AListe);
}

}  // namespace ServiceVlm_RelationRessourceEleve
