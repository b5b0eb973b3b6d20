#pragma once
// The service interface of the precisions of rights, as the storage layer
// grants rights through it while it reads old timetable bases. The service
// itself lives in the domain layer; the storage layer reaches it through the
// base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/Type_PrecisionDroit.h"

class TListeProxiesServicesInvocables;

class IServicePrecisionDroit : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1BB83CD0-58A0-4C2A-A46C-BBF1540C91E5}"_guid;
  // Creates the right AGenre held by (AGenrePour, ANumeroPour) on
  // (AGenreSur, ANumeroSur); the number of the created precision.
  virtual uint32_t Creer(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitPour AGenrePour, uint32_t ANumeroPour,
                         TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur) = 0;

 protected:
  ~IServicePrecisionDroit() = default;
};

namespace ServiceTrv_PrecisionDroit {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServicePrecisionDroit(TListeProxiesServicesInvocables* AListe, IPtr<IServicePrecisionDroit>& AService);
}  // namespace ServiceTrv_PrecisionDroit
