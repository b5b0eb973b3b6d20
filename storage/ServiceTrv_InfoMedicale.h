#pragma once
// The service interface of the medical information, as the storage layer
// reaches it through the base's list of service proxies (the built-in
// informations of a base are created or recognised through it). The service
// itself lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_InfoMedicale.h"

class TListeProxiesServicesInvocables;

class IServiceInfoMedicale : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}"_guid;
  virtual void CreerSurModele(TypeInfoMedicale& AInfoMedicale, uint32_t& ANumeroCree) = 0;
  virtual void ModifierOrigineCreation(uint32_t ANumeroInfoMedicale,
                                       TypeOrigineCreationInfoMedicale AOrigineCreation) = 0;

 protected:
  ~IServiceInfoMedicale() = default;
};

namespace ServiceTrv_InfoMedicale {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceInfoMedicale(TListeProxiesServicesInvocables* AListe, IPtr<IServiceInfoMedicale>& AService);
}  // namespace ServiceTrv_InfoMedicale
