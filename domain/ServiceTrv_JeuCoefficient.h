#pragma once
// The service interface through which the coefficient sets of a class change, and
// its getter: the operations are carried out by the service
// implementations, locally or on the main server. This layer calls none of
// them; the names in slot order are those both ends of a remote call use.
// Main thread only.
#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceJeuCoefficient : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{81851C5E-C517-441A-8333-64B3EB7AAEBC}"_guid;
  static constexpr const char16_t* cOperations[] = {u"Creer", u"ModifierLibelle", u"Supprimer"};

 protected:
  ~IServiceJeuCoefficient() = default;
};

namespace ServiceTrv_JeuCoefficient {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceJeuCoefficient(TListeProxiesServicesInvocables* AListe, IPtr<IServiceJeuCoefficient>& AService);
}  // namespace ServiceTrv_JeuCoefficient
