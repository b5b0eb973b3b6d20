#pragma once
// The service interface of the actors of incident files, as the storage
// layer reaches it through the base's list of service proxies (the built-in
// actors of a base are created or marked through it). The service itself
// lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_ActeurDossier.h"

class TListeProxiesServicesInvocables;

class IServiceActeurDossier : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A3202AF9-B3A2-46DE-B27C-C99654522E27}"_guid;
  virtual void Creer(TypeActeurDossier& AActeurDossier, uint32_t& ANumeroCree) = 0;
  virtual void Modifier(uint32_t ANumeroActeurDossier, TypeActeurDossier& AActeurDossier) = 0;

 protected:
  ~IServiceActeurDossier() = default;
};

namespace ServiceTrv_ActeurDossier {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceActeurDossier(TListeProxiesServicesInvocables* AListe, IPtr<IServiceActeurDossier>& AService);
}  // namespace ServiceTrv_ActeurDossier
