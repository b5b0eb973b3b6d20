#pragma once
// The service interface of the teachers' service modalities, as the storage layer reaches it through
// the base's list of service proxies: the default-row manager of the table
// creates its built-in rows through it. The service itself lives in the
// domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_ModaliteService.h"

class TListeProxiesServicesInvocables;

class IServiceModaliteService : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{74DC3F96-2F55-4F10-9FFE-44BAD5C79BBC}"_guid;
  // A new row; its number in ANumeroCree.
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceModaliteService() = default;
};

namespace ServiceTrv_ModaliteService {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceModaliteService(TListeProxiesServicesInvocables* AListe, IPtr<IServiceModaliteService>& AService);
}  // namespace ServiceTrv_ModaliteService
