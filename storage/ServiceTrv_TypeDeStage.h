#pragma once
// The service interface of the kinds of internship, as the storage layer
// reaches it through the base's list of service proxies (the predefined
// kinds are created through it). The service itself lives in the domain
// layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceTypeDeStage : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1EBEBAC8-6BC2-48E6-9B0E-13228C1ADE52}"_guid;
  // A kind of internship of that label; its origin is the service's choice.
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceTypeDeStage() = default;
};

namespace ServiceTrv_TypeDeStage {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceTypeDeStage(TListeProxiesServicesInvocables* AListe, IPtr<IServiceTypeDeStage>& AService);
}  // namespace ServiceTrv_TypeDeStage
