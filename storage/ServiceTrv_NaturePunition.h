#pragma once
// The service interface of the natures of punishments, as the storage layer
// reaches it through the base's list of service proxies (the built-in
// natures missing from a base are created through it). The service itself
// lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"
#include "tables/teaching/Type_GenrePunition.h"

class TListeProxiesServicesInvocables;

class IServiceNaturePunition : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{F54FBCD5-4190-412E-B48F-164240EB6B3A}"_guid;
  // A new nature of the school's own; its article number.
  virtual void Creer(const Chaine& ALibelle, TypeGenrePunition AGenre, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceNaturePunition() = default;
};

namespace ServiceTrv_NaturePunition {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceNaturePunition(TListeProxiesServicesInvocables* AListe, IPtr<IServiceNaturePunition>& AService);
}  // namespace ServiceTrv_NaturePunition
