#pragma once
// The service interface of the configuration settings, as the corrections
// after a load of a product base change them through it. The service itself
// lives in the domain layer, which declares its other operations. Main
// thread only.
#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceParametresConfiguration : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6863822B-4D95-4C01-A239-280E8EFEE3B2}"_guid;
  // Whether the exams were brought up to date with the current rules.
  virtual void ModifierMiseAJourBrevet(bool AMiseAJourBrevet) = 0;

 protected:
  ~IServiceParametresConfiguration() = default;
};

namespace ServiceTrv_ParametresConfiguration {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceParametresConfiguration(TListeProxiesServicesInvocables* AListe,
                                    IPtr<IServiceParametresConfiguration>& AService);
}  // namespace ServiceTrv_ParametresConfiguration
