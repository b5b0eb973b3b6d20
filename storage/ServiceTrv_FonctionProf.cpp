#include "storage/ServiceTrv_FonctionProf.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_FonctionProf {

void ServiceFonctionProf(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFonctionProf>& AService) {
  // A base without a list of services has none registered: the same refusal.
  const TListeProxiesServicesInvocables vide;
  IPtr<IInterface> proxy = (AListe != nullptr ? AListe : &vide)->GetProxy(IServiceFonctionProf::IID);
  AService = InterfaceComme<IServiceFonctionProf>(proxy);
}

}  // namespace ServiceTrv_FonctionProf
