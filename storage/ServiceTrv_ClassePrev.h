#pragma once
// The service interface of the next-year forecast classes, as the storage
// layer reaches it through the base's list of service proxies: the default-row
// manager of the table creates the built-in empty forecast class through it.
// The service itself lives in the domain layer, which completes this
// interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceClassePrev : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1D6ADE98-2A76-47D4-A57C-DDB47125A0EB}"_guid;
  // A new forecast class of that name.
  virtual void Creer(const Chaine& ANom, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceClassePrev() = default;
};

namespace ServiceTrv_ClassePrev {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceClassePrev(TListeProxiesServicesInvocables* AListe, IPtr<IServiceClassePrev>& AService);
}  // namespace ServiceTrv_ClassePrev
