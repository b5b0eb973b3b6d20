#pragma once
// The service interface of the sites, as the storage layer reaches it through the
// base's list of service proxies (the default rows are created through it).
// The service itself lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_Site.h"

class TListeProxiesServicesInvocables;

class IServiceSite : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2EFC789A-666C-4D48-8B2D-37558576B415}"_guid;
  // A site from the whole record (its ident is given by the table).
  virtual void CreerSurModele(TypeSite& ASite, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceSite() = default;
};

namespace ServiceTrv_Site {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceSite(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSite>& AService);
}  // namespace ServiceTrv_Site
