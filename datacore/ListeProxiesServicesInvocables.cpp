#include "datacore/ListeProxiesServicesInvocables.h"

#include "datacore/I_BaseTrans.h"
#include "datacore/RessourcesDatacore.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Guid.h"

MK_DEFINIR_CLASSE(TListeProxiesServicesInvocables, TObject, nullptr)

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables() : FIdentifiantReseau(NouveauGUID()) {}

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables(const TGUID& AIdentifiantReseau)
    : FIdentifiantReseau(AIdentifiantReseau) {}

TListeProxiesServicesInvocables::~TListeProxiesServicesInvocables() { Vider(); }

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AService, IInterface* AProxy) {
  bool pose = false;
  for (auto i = FProxies.begin(); i != FProxies.end(); ++i)
    if (i->first == AService) {
      if (AProxy != nullptr) {
        i->second = IPtr<IInterface>(AProxy);
      } else {
        // Released outside the list: a proxy's destructor may look it up.
        IPtr<IInterface> ancien = std::move(i->second);
        FProxies.erase(i);
      }
      pose = true;
      break;
    }
  if (!pose && AProxy != nullptr) FProxies.emplace_back(AService, IPtr<IInterface>(AProxy));
  if (SurProxyPose) SurProxyPose(AService, AProxy);
}

void TListeProxiesServicesInvocables::RecenserProxy(const TGUID& AService, IInterface* AProxy) {
  if (AProxy == nullptr)
    throw EArgumentException(Format(LoadResString(rsProxyServiceVide), {GUIDToString(AService)}));
  SetProxy(AService, AProxy);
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

IPtr<IInterface> TListeProxiesServicesInvocables::Proxy(const TGUID& AService) const {
  for (const auto& [service, proxy] : FProxies)
    if (service == AService) return proxy;
  ServiceNonRecense(AService);
}

IPtr<IInterface> TListeProxiesServicesInvocables::GetProxy(const TGUID& AService) const {
  IPtr<IInterface> entree = Proxy(AService);
  if (IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(entree.get())) {
    IPtr<IInterface> implementation;
    proxy->GetImplementation(implementation);
    if (implementation) return implementation;
  }
  return entree;
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(int32_t AMasque) const {
  TypeTableauProxies tableau;
  for (const auto& entree : FProxies) {
    IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(entree.second.get());
    if (proxy && (proxy->GetTypesClient() & AMasque) != 0) tableau.push_back(std::move(proxy));
  }
  return tableau;
}

void TListeProxiesServicesInvocables::Vider() {
  auto proxies = std::move(FProxies);
  FProxies.clear();
}

void TListeProxiesServicesInvocables::SetGestionDonneesAnnexes(IGestionDonneesAnnexes* AGestion) {
  FGestionDonneesAnnexes = IPtr<IGestionDonneesAnnexes>(AGestion);
}

void TListeProxiesServicesInvocables::InvoquerViaProxy(const TGUID& AService, int32_t APosition,
                                                       IContexteSerialisation* AContexte,
                                                       const TypeOctetsService& AParametres,
                                                       const TypeOctetsService& ADonneesAnnexes,
                                                       TypeOctetsService& AResultat) {
  AResultat.clear();
  IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(Proxy(AService));
  // Held for the call: the owner may replace it meanwhile.
  IPtr<IGestionDonneesAnnexes> gestion = FGestionDonneesAnnexes;
  IPtr<ITransactionBase> etat;
  if (gestion) gestion->DebuterAvecDonneesAnnexes(ADonneesAnnexes, etat);
  try {
    proxy->Invoquer(APosition, AContexte, AParametres, AResultat);
  } catch (...) {
    if (gestion) gestion->TerminerAvecDonneesAnnexes(etat.get(), false);
    throw;
  }
  if (gestion) gestion->TerminerAvecDonneesAnnexes(etat.get(), true);
}

IPtr<IInterface> ServicesInvocables::Proxy(const TListeProxiesServicesInvocables* AListe, const TGUID& AService) {
  if (AListe == nullptr) ServiceNonRecense(AService);
  return AListe->GetProxy(AService);
}
