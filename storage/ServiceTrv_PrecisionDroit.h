#pragma once
// The service interface of the precisions of rights, as the storage layer
// grants rights through it while it reads old timetable bases. The service
// itself lives in the domain layer; the storage layer reaches it through the
// base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_PrecisionDroit.h"

class TListeProxiesServicesInvocables;

class IServicePrecisionDroit : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6DF05687-ED38-4C2C-A9A2-C4500193D075}"_guid;
  // Creates the right AGenre held by APour on ASur; ANumeroCree is the
  // created precision.
  virtual void Creer(TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitPour& APour,
                     const TypePrecisionDroitSur& ASur, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServicePrecisionDroit() = default;
};

namespace ServiceTrv_PrecisionDroit {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServicePrecisionDroit(TListeProxiesServicesInvocables* AListe, IPtr<IServicePrecisionDroit>& AService);
}  // namespace ServiceTrv_PrecisionDroit
