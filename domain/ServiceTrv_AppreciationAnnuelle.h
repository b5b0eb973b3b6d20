#pragma once
// The service interface through which the yearly appreciations of the pupils change, and
// its getter: the operations are carried out by the service
// implementations, locally or on the main server. This layer calls none of
// them; the names in slot order are those both ends of a remote call use.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceAppreciationAnnuelle : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{64000582-BDDC-4B7D-A4D7-E6C4E156BFBB}"_guid;
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele", u"Creer", u"Modifier", u"ModifierLibelle",
                                                    u"Supprimer"};
  // Deletes the row and what the service cascades from it; raises when it
  // may not be deleted. An implementation that does not offer it raises the
  // abstract-operation error.
  virtual void Supprimer(uint32_t ANumeroAppreciationAnnuelle);

 protected:
  ~IServiceAppreciationAnnuelle() = default;
};

namespace ServiceTrv_AppreciationAnnuelle {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceAppreciationAnnuelle(TListeProxiesServicesInvocables* AListe, IPtr<IServiceAppreciationAnnuelle>& AService);
}  // namespace ServiceTrv_AppreciationAnnuelle
