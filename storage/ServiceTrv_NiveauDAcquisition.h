#pragma once
// The service interface of the acquisition levels, as the storage layer
// reaches it through the base's list of service proxies: the default-row
// manager creates the built-in levels through it, and the converter of the
// old evaluation kinds widens the uses of a level. The service itself lives
// in the domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_NiveauDAcquisition.h"

class TListeProxiesServicesInvocables;

class IServiceNiveauDAcquisition : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3020DE2F-EA34-4740-9ED1-398B18C0327D}"_guid;
  // Creates the level as the record gives it.
  virtual void CreerSurModele(TypeNiveauDAcquisition& ANiveauDAcquisition, uint32_t& ANumeroCree) = 0;
  // Replaces the kinds of results the level may be given to.
  virtual void ModifierActifPour(uint32_t ANumeroNiveauDAcquisition, TypeChoixValidationCompetence AActifPour) = 0;

 protected:
  ~IServiceNiveauDAcquisition() = default;
};

namespace ServiceTrv_NiveauDAcquisition {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceNiveauDAcquisition(TListeProxiesServicesInvocables* AListe, IPtr<IServiceNiveauDAcquisition>& AService);
}  // namespace ServiceTrv_NiveauDAcquisition
