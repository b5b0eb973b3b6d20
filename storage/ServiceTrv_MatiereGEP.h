#pragma once
// The service interface of the administrative-import subjects, as the
// storage layer reaches it through the base's list of service proxies. The
// service itself lives in the domain layer, which completes this interface.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_MatiereGEP.h"

class TListeProxiesServicesInvocables;

class IServiceMatiereGEP : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{EF787B64-8454-40C5-B86F-DC3650CFFCBA}"_guid;
  // Creates the subject as the record gives it.
  virtual void CreerSurModele(TypeMatiereGEP& AMatiereGEP, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceMatiereGEP() = default;
};

namespace ServiceTrv_MatiereGEP {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceMatiereGEP(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMatiereGEP>& AService);
}  // namespace ServiceTrv_MatiereGEP
