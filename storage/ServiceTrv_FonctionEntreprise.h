#pragma once
// The service interface of the company functions (the functions of
// internship masters and company staff), as the storage layer creates them
// while it reads the staff functions of old grades bases. The service
// itself lives in the domain layer, which declares its other operations;
// the storage layer reaches it through the base's list of service proxies.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceFonctionEntreprise : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{E59B2996-35B5-4788-846C-D563985E6AEA}"_guid;
  // A company function of that name; its number.
  virtual void Creer(const Chaine& ANom, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceFonctionEntreprise() = default;
};

namespace ServiceTrv_FonctionEntreprise {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceFonctionEntreprise(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFonctionEntreprise>& AService);
}  // namespace ServiceTrv_FonctionEntreprise
