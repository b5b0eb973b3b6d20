#pragma once
// The service interface of the business sectors, as the storage layer
// reaches it through the base's list of service proxies (the default
// sectors of an empty table are created through it). The service itself
// lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceSecteurDActivite : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{AA732514-208E-491F-8848-ADBF23DB116F}"_guid;
  // A sector of that label; its origin is the service's choice.
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceSecteurDActivite() = default;
};

namespace ServiceTrv_SecteurDActivite {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceSecteurDActivite(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSecteurDActivite>& AService);
}  // namespace ServiceTrv_SecteurDActivite
