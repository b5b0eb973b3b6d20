#pragma once
// The service interface of the natures of a pupil's next-year course, as the storage
// layer reaches it through the base's list of service proxies (the built-in
// rows missing from a base are created through it). The service itself
// lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceNature : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5762A400-627A-49CC-BC84-5D4EE2112B87}"_guid;
  // A new row of the school's own; its article number.
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceNature() = default;
};

namespace ServiceTrv_Nature {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceNature(TListeProxiesServicesInvocables* AListe, IPtr<IServiceNature>& AService);
}  // namespace ServiceTrv_Nature
