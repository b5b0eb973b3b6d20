#include "datacore/ListeProxiesServicesInvocables.h"

#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

MK_DEFINIR_CLASSE(TListeProxiesServicesInvocables, TObject, nullptr)

void TListeProxiesServicesInvocables::RecenserProxy(const TGUID& AService, IInterface* AProxy) {
  if (AProxy == nullptr)
    throw EArgumentException(Format(LoadResString(rsProxyServiceVide), {GUIDToString(AService)}));
  for (auto& [service, proxy] : FProxies)
    if (service == AService) {
      proxy = AProxy;
      return;
    }
  FProxies.emplace_back(AService, IPtr<IInterface>(AProxy));
}

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID& AService) const {
  for (const auto& entree : FProxies)
    if (entree.first == AService) return true;
  return false;
}

IPtr<IInterface> TListeProxiesServicesInvocables::GetProxy(const TGUID& AService) const {
  for (const auto& [service, proxy] : FProxies)
    if (service == AService) return proxy;
  throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(AService)}));
}

void TListeProxiesServicesInvocables::Vider() {
  // Released outside the list: a proxy's destructor may look the list up.
  auto proxies = std::move(FProxies);
  FProxies.clear();
}
