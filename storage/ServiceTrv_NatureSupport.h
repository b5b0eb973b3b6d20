#pragma once
// The service interface of the natures of teachers' posts, as the storage
// layer reaches it through the base's list of service proxies (the built-in
// rows missing from a base are created through it). The service itself
// lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceNatureSupport : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A607533C-82B3-4EB5-A15F-4F9F8F0F952D}"_guid;
  // A new row of the school's own; its article number.
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceNatureSupport() = default;
};

namespace ServiceTrv_NatureSupport {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceNatureSupport(TListeProxiesServicesInvocables* AListe, IPtr<IServiceNatureSupport>& AService);
}  // namespace ServiceTrv_NatureSupport
