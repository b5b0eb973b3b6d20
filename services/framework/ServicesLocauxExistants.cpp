#include "services/framework/ServicesLocauxExistants.h"

#include "services/communication/ImplServiceCP_FichierExterne.h"
#include "services/registry/ProxiesServicesLocaux.h"

namespace ServicesLocauxExistants {

void Creer(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase) {
  ServicesLocauxRegistre::Creer(ServicesLocauxRegistre::ServicesTrvEtVlm(), AListe, ABase, ANetBase);
  CreerService<TServiceFichierExterne>(AListe, ABase, ANetBase);
}

}  // namespace ServicesLocauxExistants
