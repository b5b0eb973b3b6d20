#pragma once
// The service interface of the visas of lesson-book entries, as the storage
// layer calls it when it turns the visa that old grades bases kept inside
// each entry into a visa row. The service itself lives in the domain layer;
// the storage layer reaches it through the base's list of service proxies.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_VisaCahierDeTexte.h"

class TListeProxiesServicesInvocables;

class IServiceVisaCahierDeTexte : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A6F70CDC-338E-4572-A5ED-CEB714B3681E}"_guid;
  // Creates a visa row from the record; ANumeroCree is the new row.
  virtual void CreerSurModele(TypeVisaCahierDeTexte& AVisaCahierDeTexte, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceVisaCahierDeTexte() = default;
};

namespace ServiceTrv_VisaCahierDeTexte {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceVisaCahierDeTexte(TListeProxiesServicesInvocables* AListe, IPtr<IServiceVisaCahierDeTexte>& AService);
}  // namespace ServiceTrv_VisaCahierDeTexte
