#pragma once
// The service interface of the teachers' functions, as the storage layer creates
// rows of that table through it while it reads old bases or supplies
// default rows. The service itself lives in the domain layer; the storage
// layer reaches it through the base's list of service proxies. Main thread
// only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_FonctionProf.h"

class TListeProxiesServicesInvocables;

class IServiceFonctionProf : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{03824899-2966-4E65-B15C-9917DF15E18D}"_guid;
  virtual void Creer(TypeOrigineCreationFonctionProf AOrigine, const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceFonctionProf() = default;
};

namespace ServiceTrv_FonctionProf {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceFonctionProf(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFonctionProf>& AService);
}  // namespace ServiceTrv_FonctionProf
