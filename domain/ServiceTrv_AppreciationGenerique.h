#pragma once
// The service interface through which the ready-made appreciations change, and
// its getter: the operations are carried out by the service
// implementations, locally or on the main server. This layer calls none of
// them; the names in slot order are those both ends of a remote call use.
// Main thread only.
#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceAppreciationGenerique : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{946760E8-52DB-4734-98C3-6E409B960DB0}"_guid;
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele", u"Creer", u"ModifierLibelle", u"Supprimer",
                                                    u"SupprimerTableau"};

 protected:
  ~IServiceAppreciationGenerique() = default;
};

namespace ServiceTrv_AppreciationGenerique {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceAppreciationGenerique(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IServiceAppreciationGenerique>& AService);
}  // namespace ServiceTrv_AppreciationGenerique
