#pragma once
// The service interface of the towns, as the storage layer creates rows of
// that table through it while it reads old bases. The service itself lives
// in the domain layer; the storage layer reaches it through the base's list
// of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceVille : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{EBB30121-CDF0-490C-B863-C402429402F1}"_guid;
  // ANumeroDepartement: 0 for a town without department.
  virtual void Creer(const Chaine& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceVille() = default;
};

namespace ServiceTrv_Ville {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceVille(TListeProxiesServicesInvocables* AListe, IPtr<IServiceVille>& AService);
}  // namespace ServiceTrv_Ville
