#pragma once
// The service interface of the exam-certificate settings, as the corrections
// after a load of a product base change them through it. The service itself
// lives in the domain layer, which declares its other operations. Main
// thread only.
#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceParametresBrevet : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A4269208-7A9A-4EDB-B1BA-C9D488A4BA24}"_guid;
  virtual void ModifierMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) = 0;

 protected:
  ~IServiceParametresBrevet() = default;
};

namespace ServiceTrv_ParametresBrevet {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceParametresBrevet(TListeProxiesServicesInvocables* AListe, IPtr<IServiceParametresBrevet>& AService);
}  // namespace ServiceTrv_ParametresBrevet
