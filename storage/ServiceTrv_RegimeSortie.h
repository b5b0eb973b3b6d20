#pragma once
// The service interface of the exit regimes, as the storage layer reaches it
// through the base's list of service proxies (the reserved empty regime is
// created through it). The service itself lives in the domain layer; its
// array deletion, which the storage never calls, is declared there.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceRegimeSortie : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{7188A1D3-7DEA-4CB3-85D7-B1048839DEE1}"_guid;
  virtual void Creer(const Chaine& ACode, const Chaine& ADescription, uint32_t& ANumeroCree) = 0;
  virtual void ModifierCode(uint32_t ANumeroRegimeSortie, const Chaine& ACode) = 0;
  virtual void ModifierDescription(uint32_t ANumeroRegimeSortie, const Chaine& ADescription) = 0;
  virtual void Supprimer(uint32_t ANumeroRegimeSortie) = 0;

 protected:
  ~IServiceRegimeSortie() = default;
};

namespace ServiceTrv_RegimeSortie {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceRegimeSortie(TListeProxiesServicesInvocables* AListe, IPtr<IServiceRegimeSortie>& AService);
}  // namespace ServiceTrv_RegimeSortie
