#pragma once
// The service interface of the pupils' absence reasons, as the storage layer creates
// their predefined rows through it. The service itself lives in the domain
// layer, which declares its other operations; the storage layer reaches it
// through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_MotifAbsenceEleve.h"

class TListeProxiesServicesInvocables;

class IServiceMotifAbsenceEleve : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{8102F935-0DC1-481C-9EB2-3F0DCD51F92F}"_guid;
  // A row from a full record; its number.
  virtual void CreerSurModele(TypeMotifAbsenceEleve& AMotifAbsenceEleve, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceMotifAbsenceEleve() = default;
};

namespace ServiceTrv_MotifAbsenceEleve {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceMotifAbsenceEleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMotifAbsenceEleve>& AService);
}  // namespace ServiceTrv_MotifAbsenceEleve
