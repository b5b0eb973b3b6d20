#pragma once
// The service interface of the orientation opinions, as the storage layer
// reaches it through the base's list of service proxies (the default
// opinions of a base are created through it). The service itself lives in
// the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceAvisOrientation : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{AEA0098C-3C2E-4604-9CC2-9D95A75E89C5}"_guid;
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceAvisOrientation() = default;
};

namespace ServiceTrv_AvisOrientation {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceAvisOrientation(TListeProxiesServicesInvocables* AListe, IPtr<IServiceAvisOrientation>& AService);
}  // namespace ServiceTrv_AvisOrientation
