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

namespace {

[[noreturn]] void ServiceNonRecense(const TGUID& AService) {
  throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(AService)}));
}

}  // namespace

IPtr<IInterface> TListeProxiesServicesInvocables::GetProxy(const TGUID& AService) const {
  for (const auto& [service, proxy] : FProxies)
    if (service == AService) return proxy;
  ServiceNonRecense(AService);
}

void TListeProxiesServicesInvocables::Vider() {
  // Released outside the list: a proxy's destructor may look the list up.
  auto proxies = std::move(FProxies);
  FProxies.clear();
}

IPtr<IInterface> ServicesInvocables::Proxy(const TListeProxiesServicesInvocables* AListe, const TGUID& AService) {
  if (AListe == nullptr) ServiceNonRecense(AService);
  return AListe->GetProxy(AService);
}
