#pragma once
// The service interface of the report templates, as the storage layer
// reaches it through the base's list of service proxies: the default-row
// manager of the table creates the built-in template through it. The service
// itself lives in the domain layer, which completes this interface. Main
// thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_MaquetteReleve.h"

class TListeProxiesServicesInvocables;

class IServiceMaquetteReleve : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2F55CB2A-D529-4360-BA80-3391F81E07E8}"_guid;
  // A new template made by a user, of that label.
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceMaquetteReleve() = default;
};

namespace ServiceTrv_MaquetteReleve {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceMaquetteReleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMaquetteReleve>& AService);
}  // namespace ServiceTrv_MaquetteReleve
