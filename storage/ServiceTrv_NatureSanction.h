#pragma once
// The service interface of the natures of sanctions, as the storage layer
// reaches it through the base's list of service proxies (the built-in
// natures missing from a base are created through it). The service itself
// lives in the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"
#include "tables/teaching/Type_GenreSanction.h"

class TListeProxiesServicesInvocables;

class IServiceNatureSanction : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{F5D8EAE5-7502-4702-9DD1-18D1150F5F41}"_guid;
  // A new nature of the school's own; its article number.
  virtual void Creer(const Chaine& ALibelle, TypeGenreSanction AGenre, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceNatureSanction() = default;
};

namespace ServiceTrv_NatureSanction {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceNatureSanction(TListeProxiesServicesInvocables* AListe, IPtr<IServiceNatureSanction>& AService);
}  // namespace ServiceTrv_NatureSanction
