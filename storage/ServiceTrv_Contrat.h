#pragma once
// The service interface of the contracts, as the storage layer creates the
// empty contract through it. The service itself lives in the domain layer,
// which declares its other operations; the storage layer reaches it through
// the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceContrat : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{68C3EE60-CC1B-4A4E-80F9-1E3E290C0CF3}"_guid;
  // A contract of that code (the other fields empty); its number.
  virtual void Creer(const Chaine& ACode, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceContrat() = default;
};

namespace ServiceTrv_Contrat {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceContrat(TListeProxiesServicesInvocables* AListe, IPtr<IServiceContrat>& AService);
}  // namespace ServiceTrv_Contrat
