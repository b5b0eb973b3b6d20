#pragma once
// The service interface of the letterheads, as the storage layer reaches it
// through the base's list of service proxies: the default-row manager of
// the headers creates the principal header through it, and the identity
// group of bases below 20 creates or replaces it. The service itself lives
// in the domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableCP_Entete.h"

class TListeProxiesServicesInvocables;

class IServiceEntete : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D6749427-FB29-404F-9346-9D4A3154AC87}"_guid;
  // A header from a whole record; ANumeroCree is the new header.
  virtual void CreerSurModele(TypeEnteteCP& AEntete, uint32_t& ANumeroCree) = 0;
  // Replaces the record of the header ANumeroEntete by AEntete.
  virtual void ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP& AEntete) = 0;

 protected:
  ~IServiceEntete() = default;
};

namespace ServiceTrv_Entete {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceEntete(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEntete>& AService);
}  // namespace ServiceTrv_Entete
