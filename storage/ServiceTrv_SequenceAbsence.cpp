#include "storage/ServiceTrv_SequenceAbsence.h"

#include "datacore/ListeProxiesServicesInvocables.h"

namespace ServiceTrv_SequenceAbsence {

void ServiceSequenceAbsence(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSequenceAbsence>& AService) {
  // A base without a list of services has none registered: the same refusal.
  const TListeProxiesServicesInvocables vide;
  IPtr<IInterface> proxy = (AListe != nullptr ? AListe : &vide)->GetProxy(IServiceSequenceAbsence::IID);
  AService = InterfaceComme<IServiceSequenceAbsence>(proxy);
}

}  // namespace ServiceTrv_SequenceAbsence
