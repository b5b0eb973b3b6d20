#include "services/framework/ServicesLocauxExistants.h"

#include "services/registry/ProxiesServicesLocaux.h"
#include "services/s17-school-life/ImplServiceCP_FichierExterne.h"

namespace ServicesLocauxExistants {

void Creer(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase) {
  ServicesLocauxRegistre::Creer(ServicesLocauxRegistre::ServicesTrvEtVlm(), AListe, ABase, ANetBase);
  CreerService<TServiceFichierExterne>(AListe, ABase, ANetBase);
}

}  // namespace ServicesLocauxExistants
