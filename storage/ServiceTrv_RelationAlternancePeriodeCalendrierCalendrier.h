#pragma once
// The service interface of the alternation-period-calendar links, as the
// storage layer puts the default links of a base in place through it. The
// service itself lives in the domain layer, which completes this interface;
// the storage layer reaches it through the base's list of service proxies.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

class TListeProxiesServicesInvocables;

class IServiceRelationAlternancePeriodeCalendrierCalendrier : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{EDC1E850-3839-4614-AC12-4756319F6289}"_guid;
  // Creates the link of that origin between the alternation, the calendar
  // period and the calendar (0 for none); ANumeroCree is the created link.
  virtual void Creer(TypeOrigineCreationRAPCC AOrigineCreation, uint32_t ANumeroAlternance,
                     uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) = 0;
  // Creates the yearly links of the calendar (0: the base's own year).
  virtual void CreerAnnuellesCalendrier(uint32_t ANumeroCalendrier) = 0;

 protected:
  ~IServiceRelationAlternancePeriodeCalendrierCalendrier() = default;
};

namespace ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceRelationAlternancePeriodeCalendrierCalendrier(
    TListeProxiesServicesInvocables* AListe, IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier>& AService);
}  // namespace ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier
