#pragma once
// The service interface of the lateness reasons, as the storage layer creates
// their predefined rows through it. The service itself lives in the domain
// layer, which declares its other operations; the storage layer reaches it
// through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_MotifRetard.h"

class TListeProxiesServicesInvocables;

class IServiceMotifRetard : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{8490AD12-CA46-49F6-B7F6-316AD50B4DA3}"_guid;
  // A row from a full record; its number.
  virtual void CreerSurModele(TypeMotifRetard& AMotifRetard, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceMotifRetard() = default;
};

namespace ServiceTrv_MotifRetard {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceMotifRetard(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMotifRetard>& AService);
}  // namespace ServiceTrv_MotifRetard
