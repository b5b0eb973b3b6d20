#pragma once
// The service interface of the teachers' grades, as the storage layer creates
// rows of that table through it while it reads old bases or supplies
// default rows. The service itself lives in the domain layer; the storage
// layer reaches it through the base's list of service proxies. Main thread
// only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_Grade.h"

class TListeProxiesServicesInvocables;

class IServiceGrade : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{971DCD28-F38C-49A1-A3D3-57EF0189B288}"_guid;
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceGrade() = default;
};

namespace ServiceTrv_Grade {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceGrade(TListeProxiesServicesInvocables* AListe, IPtr<IServiceGrade>& AService);
}  // namespace ServiceTrv_Grade
