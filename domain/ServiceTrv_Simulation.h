#pragma once
// The service interface through which the teachers' simulations of averages change, and
// its getter: the operations are carried out by the service
// implementations, locally or on the main server. This layer calls none of
// them; the names in slot order are those both ends of a remote call use.
// Main thread only.
#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceSimulation : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{0D5115EC-702E-400B-9F9A-2C2BBACEFCDB}"_guid;
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele", u"Creer", u"ModifierLibelle", u"Supprimer",
                                                    u"SupprimerTableau"};

 protected:
  ~IServiceSimulation() = default;
};

namespace ServiceTrv_Simulation {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceSimulation(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSimulation>& AService);
}  // namespace ServiceTrv_Simulation
