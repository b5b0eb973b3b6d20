#pragma once
// The service interface of the classes, as the storage layer reaches it
// through the base's list of service proxies: the default-row manager of the
// table creates the built-in empty class through it. The service itself lives
// in the domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceClasse : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{ECAB7DF9-CED8-4049-AB50-A04794F1D752}"_guid;
  // A new class of that name; ACreationClasseParDefaut for the built-in
  // empty class.
  virtual void Creer(const Chaine& ANom, bool ACreationClasseParDefaut, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceClasse() = default;
};

namespace ServiceTrv_Classe {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceClasse(TListeProxiesServicesInvocables* AListe, IPtr<IServiceClasse>& AService);
}  // namespace ServiceTrv_Classe
