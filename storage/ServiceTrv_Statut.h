#pragma once
// The service interface of the teachers' statuses, as the storage layer reaches it through the
// base's list of service proxies (the default rows are created through it).
// The service itself lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_Statut.h"

class TListeProxiesServicesInvocables;

class IServiceStatut : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6E9F164C-A8F2-47D2-8A17-32F66F2F07C2}"_guid;
  virtual void Creer(const Chaine& ALibelle, TypeStatutProfesseur AStatut,
                     TypeOrigineCreationStatutProfesseur AOrigine, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceStatut() = default;
};

namespace ServiceTrv_Statut {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceStatut(TListeProxiesServicesInvocables* AListe, IPtr<IServiceStatut>& AService);
}  // namespace ServiceTrv_Statut
