#pragma once
// The service interface of the recruitment zones, as the storage layer reaches it through the
// base's list of service proxies (the default rows are created through it).
// The service itself lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_Zone.h"

class TListeProxiesServicesInvocables;

class IServiceZone : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2C25FF07-E67B-4C56-B771-2F43F28226A3}"_guid;
  // A user's zone of that label.
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceZone() = default;
};

namespace ServiceTrv_Zone {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceZone(TListeProxiesServicesInvocables* AListe, IPtr<IServiceZone>& AService);
}  // namespace ServiceTrv_Zone
