#pragma once
// The service interface of the week alternations, as the storage layer
// reaches it through the base's list of service proxies (the built-in
// alternations are created through it). The service itself lives in the
// domain layer; its array deletion, which the storage never calls, is
// declared there. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_Alternance.h"

class TListeProxiesServicesInvocables;

class IServiceAlternance : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{92D53126-5302-44C8-81D9-A0B8C8449B85}"_guid;
  virtual void CreerSurModele(TypeAlternance& AAlternance, uint32_t& ANumeroCree) = 0;
  virtual void Creer(TypeOrigineCreationAlternance AOrigineCreation, const Chaine& ACode, uint32_t ANumerateur,
                     TypeChoixFrequencePlace AChoixFrequence, const TypeDomaine& ADomaineAlternance,
                     uint32_t& ANumeroCree) = 0;
  virtual void ModifierCode(uint32_t ANumeroAlternance, const Chaine& ACode) = 0;
  virtual void ModifierNumerateur(uint32_t ANumeroAlternance, uint32_t ANumerateur) = 0;
  virtual void ModifierChoixFrequence(uint32_t ANumeroAlternance, TypeChoixFrequencePlace AChoixFrequence) = 0;
  virtual void ModifierDomaineAlternance(uint32_t ANumeroAlternance, const TypeDomaine& ADomaineAlternance) = 0;
  virtual void SupprimerpourCalendrierhebdoInutilisees() = 0;
  virtual void Supprimer(uint32_t ANumeroAlternance) = 0;

 protected:
  ~IServiceAlternance() = default;
};

namespace ServiceTrv_Alternance {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceAlternance(TListeProxiesServicesInvocables* AListe, IPtr<IServiceAlternance>& AService);
}  // namespace ServiceTrv_Alternance
