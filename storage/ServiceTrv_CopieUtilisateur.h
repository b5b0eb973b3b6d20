#pragma once
// The service interface of the school base's copies of the users and user
// groups, as the product base calls it once a base is loaded. The service
// itself lives in the domain layer; the storage layer reaches it through the
// base's list of service proxies. Main thread only.
#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceCopieUtilisateur : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{887900F8-22E8-4A2F-8611-90BBF66A2D45}"_guid;
  // Brings the copies of the users and user groups in line with the users
  // base.
  virtual void Synchroniser() = 0;

 protected:
  ~IServiceCopieUtilisateur() = default;
};

namespace ServiceTrv_CopieUtilisateur {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceCopieUtilisateur(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCopieUtilisateur>& AService);
}  // namespace ServiceTrv_CopieUtilisateur
