#pragma once
// The service interface of the weightings, as the storage layer reaches it
// through the base's list of service proxies (the default and predefined
// weightings are created through it). The service itself lives in the domain
// layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServicePonderation : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D9627821-9CAD-48E0-B6F9-CC8A76104839}"_guid;
  // A weighting ANumerateur/ADenominateur; its number.
  virtual void Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServicePonderation() = default;
};

namespace ServiceTrv_Ponderation {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServicePonderation(TListeProxiesServicesInvocables* AListe, IPtr<IServicePonderation>& AService);
}  // namespace ServiceTrv_Ponderation
