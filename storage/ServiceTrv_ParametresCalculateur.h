#pragma once
// The service of the timetable calculator's settings, as the storage layer
// reaches it through the base's list of service proxies (reading an older
// timetable base switches the violations on through it). The service itself
// lives in the domain layer. Main thread only.
#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceParametresCalculateur : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}"_guid;
  // Whether the calculation keeps track of the violations.
  virtual void ModifierViolationsActives(bool AActives) = 0;

 protected:
  ~IServiceParametresCalculateur() = default;
};

namespace ServiceTrv_ParametresCalculateur {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceParametresCalculateur(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IServiceParametresCalculateur>& AService);
}  // namespace ServiceTrv_ParametresCalculateur
