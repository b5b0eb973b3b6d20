#pragma once
// The service interface of the calendar periods, as the whole-year period
// of a new base is created through it.
// The service itself lives in the domain layer; the storage layer reaches it
// through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_PeriodeCalendrier.h"

class TListeProxiesServicesInvocables;

class IServicePeriodeCalendrier : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{683BC482-BA4C-4238-B428-23EDF83BD238}"_guid;
  // Creates a period of the calendar ANumeroCalendrier (0: none).
  virtual void Creer(TypeOrigineCreationPeriodeCalendrier AOrigineCreation, const Chaine& ALibelle,
                     const TypeDomaine& ADomaine, uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServicePeriodeCalendrier() = default;
};

namespace ServiceTrv_PeriodeCalendrier {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error when the
// registered object does not offer the interface.
void ServicePeriodeCalendrier(TListeProxiesServicesInvocables* AListe, IPtr<IServicePeriodeCalendrier>& AService);
}  // namespace ServiceTrv_PeriodeCalendrier
