#pragma once
// The service interface of the rooms, as the storage layer reaches it through the
// base's list of service proxies (the default rows are created through it).
// The service itself lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_Salle.h"

class TListeProxiesServicesInvocables;

class IServiceSalle : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5ECDC674-1418-451A-B5C2-C7D3A73703AD}"_guid;
  // A room of that name with the table's new-row defaults.
  virtual void Creer(const Chaine& ANom, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceSalle() = default;
};

namespace ServiceTrv_Salle {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceSalle(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSalle>& AService);
}  // namespace ServiceTrv_Salle
