#pragma once
// A base's registry of service proxies, keyed by the GUID of the service
// interface each proxy stands for. The base object answers its services from
// it; the persistent base fills it and empties it when the base goes.
// Holds one reference on each proxy. Main thread only.
#include <utility>
#include <vector>

#include "foundation/Interface.h"
#include "platform/Classe.h"

class TListeProxiesServicesInvocables : public TObject {
  MK_CLASSE(TListeProxiesServicesInvocables);

 public:
  TListeProxiesServicesInvocables() = default;
  TListeProxiesServicesInvocables(const TListeProxiesServicesInvocables&) = delete;
  TListeProxiesServicesInvocables& operator=(const TListeProxiesServicesInvocables&) = delete;

  // Registers the proxy under the service's GUID, replacing an earlier one;
  // a nil proxy raises EArgumentException.
  void RecenserProxy(const TGUID& AService, IInterface* AProxy);
  bool ProxyRecense(const TGUID& AService) const;
  // The proxy registered under the GUID; raises Exception "Service non
  // recensé %s" (the GUID in text form) when none is.
  IPtr<IInterface> GetProxy(const TGUID& AService) const;
  // The proxy cast to the service interface; nil when the proxy does not
  // offer it. Raises as above when none is registered.
  template <class I>
  IPtr<I> GetProxy() const {
    return Supports<I>(GetProxy(I::IID).get());
  }
  int32_t Count() const { return static_cast<int32_t>(FProxies.size()); }
  void Vider();

  // The identifier under which the list is known on both sides of the link
  // (an interlocutor registers the lists of other parties by it); the null
  // GUID until one is given.
  const TGUID& IdentifiantReseau() const { return FIdentifiantReseau; }
  void SetIdentifiantReseau(const TGUID& AIdentifiant) { FIdentifiantReseau = AIdentifiant; }

 private:
  TGUID FIdentifiantReseau{};
  std::vector<std::pair<TGUID, IPtr<IInterface>>> FProxies;  // in registration order
};

namespace ServicesInvocables {

// The proxy registered under AService in the service list of a base. A base
// without a service list (nil) has no service registered: both raise
// "Service non recensé %s".
IPtr<IInterface> Proxy(const TListeProxiesServicesInvocables* AListe, const TGUID& AService);
// That proxy as the service interface I; a proxy that does not offer it
// raises the interface error.
template <class I>
IPtr<I> Service(const TListeProxiesServicesInvocables* AListe) {
  return InterfaceComme<I>(Proxy(AListe, I::IID));
}

}  // namespace ServicesInvocables
