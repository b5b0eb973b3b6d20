#pragma once
// The service interface of the report-card mentions, as the storage layer
// reaches it through the base's list of service proxies: the default-row
// manager creates the built-in mentions of a new base through it. The
// service itself lives in the domain layer, which completes this interface.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceMention : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D8C06B3A-4F51-4669-8614-89CFD8649A1D}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele", u"Creer", u"ModifierLibelle", u"Supprimer",
                                                    u"SupprimerTableau"};

  // A new mention made by a user, of that label.
  virtual void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceMention() = default;
};

namespace ServiceTrv_Mention {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceMention(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMention>& AService);
}  // namespace ServiceTrv_Mention
