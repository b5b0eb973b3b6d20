#pragma once
// The service interface of the orientation statistics layouts, as the
// storage layer reaches it through the base's list of service proxies: the
// default-row manager creates the built-in layouts through it. The service
// itself lives in the domain layer, which completes this interface. Main
// thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_ModeleOrientation.h"

class TListeProxiesServicesInvocables;

class IServiceModeleOrientation : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{97485690-254D-423B-A2D9-1746E99BFC70}"_guid;
  // A new layout of that label, the service filling the rest.
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;
  // Creates the layout as the record gives it.
  virtual void CreerSurModele(TypeModeleOrientation& AModeleOrientation, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceModeleOrientation() = default;
};

namespace ServiceTrv_ModeleOrientation {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceModeleOrientation(TListeProxiesServicesInvocables* AListe, IPtr<IServiceModeleOrientation>& AService);
}  // namespace ServiceTrv_ModeleOrientation
