#include "storage/ServiceTrv_Professeur.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

void IServiceProfesseur::ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t, TypeProfesseur&, TypeCoordonnees&,
                                                                         TypeAuthentifiant&, bool) {
  LeverErreurAbstraite();
}

void IServiceProfesseur::ModifierSurModeleAvecAuthentifiant(uint32_t, TypeProfesseur&, TypeAuthentifiant&, bool) {
  LeverErreurAbstraite();
}

namespace ServiceTrv_Professeur {

void ServiceProfesseur(TListeProxiesServicesInvocables* AListe, IPtr<IServiceProfesseur>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceProfesseur>(AListe);
}

}  // namespace ServiceTrv_Professeur
