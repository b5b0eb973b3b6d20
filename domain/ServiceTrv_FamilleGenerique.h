#pragma once
// The service interface through which the families of ready-made appreciations change, and
// its getter: the operations are carried out by the service
// implementations, locally or on the main server. This layer calls none of
// them; the names in slot order are those both ends of a remote call use.
// Main thread only.
#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceFamilleGenerique : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D1F9D9B2-4260-48E9-827C-FB16D5D9183F}"_guid;
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele", u"Creer", u"ModifierLibelle", u"Supprimer"};

 protected:
  ~IServiceFamilleGenerique() = default;
};

namespace ServiceTrv_FamilleGenerique {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceFamilleGenerique(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFamilleGenerique>& AService);
}  // namespace ServiceTrv_FamilleGenerique
