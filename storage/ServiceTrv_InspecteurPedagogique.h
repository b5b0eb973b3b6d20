#pragma once
// The service interface of the pedagogical inspectors, as the storage layer creates
// rows of that table through it while it reads old bases or supplies
// default rows. The service itself lives in the domain layer; the storage
// layer reaches it through the base's list of service proxies. Main thread
// only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_InspecteurPedagogique.h"

class TListeProxiesServicesInvocables;

class IServiceInspecteurPedagogique : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{365E0EB9-D6F3-4BAF-8B65-08EED3427290}"_guid;
  virtual void Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceInspecteurPedagogique() = default;
};

namespace ServiceTrv_InspecteurPedagogique {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceInspecteurPedagogique(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IServiceInspecteurPedagogique>& AService);
}  // namespace ServiceTrv_InspecteurPedagogique
