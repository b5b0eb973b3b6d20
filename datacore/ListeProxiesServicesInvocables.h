#pragma once
// A registry of service proxies, keyed by the GUID of the service interface
// each proxy stands for. A base answers its services from one, an
// interlocutor offers its own to the peer, a client base's list holds the
// main server's proxies. Holds one reference on each proxy. Main thread only.
//
// A proxy (IProxyServiceInvocable) carries the local implementation of its
// service, or the invoker through which its calls reach the peer; the
// registry also accepts plain objects (a local implementation registered
// without a proxy), which it hands out as they are.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/Interface.h"
#include "platform/Classe.h"

class IContexteSerialisation;
class IProxyServiceInvocable;
class ITransactionBase;

using TypeOctetsService = std::vector<uint8_t>;

// The annex data of remote calls: produced for an outgoing call, turned
// into a state (a transaction on a base) around an incoming one.
class IGestionDonneesAnnexes : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}"_guid;
  virtual void GetDonneesAnnexes(TypeOctetsService& ADonnees) = 0;
  // Raises before anything runs when the bytes are not understood.
  virtual void DebuterAvecDonneesAnnexes(const TypeOctetsService& ADonnees, IPtr<ITransactionBase>& ATransaction) = 0;
  virtual void TerminerAvecDonneesAnnexes(ITransactionBase* ATransaction, bool ASucces) = 0;

 protected:
  ~IGestionDonneesAnnexes() = default;
};

// The way from a proxy to the peer that implements its service.
class IInvocateurService : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6D2F0B71-3A9C-4E58-8B14-C7E05A93D2F6}"_guid;
  // Raises the peer's exception, or the send's error when the call could
  // not be sent.
  virtual void InvoquerService(const TGUID& AService, int32_t APosition, const TypeOctetsService& AParametres,
                               int32_t AOptions, TypeOctetsService& AResultat) = 0;
  virtual int32_t GetTypesClient() = 0;
  virtual int32_t GetAutorisationsSpeciales() = 0;
  virtual void SetAutorisationsSpeciales(int32_t AValeur) = 0;
  virtual void GetContexteSerialisation(IPtr<IContexteSerialisation>& AContexte) = 0;
  virtual void GetGestionDonneesAnnexes(IPtr<IGestionDonneesAnnexes>& AGestion) = 0;
  virtual void SetGestionDonneesAnnexes(IGestionDonneesAnnexes* AGestion) = 0;

 protected:
  ~IInvocateurService() = default;
};

class IProxyServiceInvocable : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3B8E52C4-91D7-4A06-A2F3-58C1E7D09B4A}"_guid;
  virtual void GetService(TGUID& AService) = 0;
  virtual void SetService(const TGUID& AService) = 0;
  // Nil for a remote service.
  virtual void GetImplementation(IPtr<IInterface>& AImplementation) = 0;
  virtual void SetImplementation(IInterface* AImplementation) = 0;
  // The kinds of clients the proxy is offered to (a mask; -1: all).
  virtual int32_t GetTypesClient() = 0;
  virtual void SetTypesClient(int32_t AValeur) = 0;
  // Nil for a local service.
  virtual void GetInvocateur(IPtr<IInvocateurService>& AInvocateur) = 0;
  virtual void SetInvocateur(IInvocateurService* AInvocateur) = 0;
  // Runs the method at APosition (3: the first after those of IInterface)
  // on the implementation, its parameters read from AParametres; the reply
  // bytes in AResultat.
  virtual void Invoquer(int32_t APosition, IContexteSerialisation* AContexte, const TypeOctetsService& AParametres,
                        TypeOctetsService& AResultat) = 0;

 protected:
  ~IProxyServiceInvocable() = default;
};

using TypeTableauProxies = std::vector<IPtr<IProxyServiceInvocable>>;

class TListeProxiesServicesInvocables : public TObject {
  MK_CLASSE(TListeProxiesServicesInvocables);

 public:
  // An empty list under a fresh network identifier.
  TListeProxiesServicesInvocables();
  explicit TListeProxiesServicesInvocables(const TGUID& AIdentifiantReseau);
  TListeProxiesServicesInvocables(const TListeProxiesServicesInvocables&) = delete;
  TListeProxiesServicesInvocables& operator=(const TListeProxiesServicesInvocables&) = delete;
  ~TListeProxiesServicesInvocables() override;

  // Registers the proxy under the service's GUID, replacing an earlier one;
  // a nil proxy removes the entry.
  void SetProxy(const TGUID& AService, IInterface* AProxy);
  // As SetProxy, but a nil proxy raises EArgumentException.
  void RecenserProxy(const TGUID& AService, IInterface* AProxy);
  // Called by SetProxy with what it was given, once the list holds it (a
  // registry following what each of its services registers); nil: none.
  std::function<void(const TGUID& AService, IInterface* AProxy)> SurProxyPose;
  bool ProxyRecense(const TGUID& AService) const;
  // The entry registered under the GUID; raises Exception "Service non
  // recensé %s" (the GUID in registry form) when none is.
  IPtr<IInterface> Proxy(const TGUID& AService) const;
  // The implementation the registered proxy carries, when it has one;
  // otherwise the entry itself. Raises as Proxy.
  IPtr<IInterface> GetProxy(const TGUID& AService) const;
  // The service interface I; nil when the object does not offer it. Raises
  // as Proxy when nothing is registered.
  template <class I>
  IPtr<I> GetProxy() const {
    return Supports<I>(GetProxy(I::IID).get());
  }
  // The registered proxies whose client-types mask shares a bit with
  // AMasque, in registration order.
  TypeTableauProxies TableauProxies(int32_t AMasque) const;
  int32_t Count() const { return static_cast<int32_t>(FProxies.size()); }
  void Vider();

  // Runs an incoming call: the service's proxy (raises as Proxy), inside the
  // annex-data manager's state when there is one; the state ends as the
  // call does (success or exception, which goes on).
  void InvoquerViaProxy(const TGUID& AService, int32_t APosition, IContexteSerialisation* AContexte,
                        const TypeOctetsService& AParametres, const TypeOctetsService& ADonneesAnnexes,
                        TypeOctetsService& AResultat);

  // The identifier by which a peer designates the list (an interlocutor
  // registers the lists of other parties by it).
  const TGUID& IdentifiantReseau() const { return FIdentifiantReseau; }
  void SetIdentifiantReseau(const TGUID& AIdentifiant) { FIdentifiantReseau = AIdentifiant; }

  // Nil unless the owner gives one.
  const IPtr<IGestionDonneesAnnexes>& GestionDonneesAnnexes() const { return FGestionDonneesAnnexes; }
  void SetGestionDonneesAnnexes(IGestionDonneesAnnexes* AGestion);

 private:
  std::vector<std::pair<TGUID, IPtr<IInterface>>> FProxies;  // in registration order
  IPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
  TGUID FIdentifiantReseau{};
};

namespace ServicesInvocables {

// The service registered under AService in the service list of a base. A
// base without a service list (nil) has no service registered: both raise
// "Service non recensé %s".
IPtr<IInterface> Proxy(const TListeProxiesServicesInvocables* AListe, const TGUID& AService);
// That service as the interface I; an object that does not offer it raises
// the interface error.
template <class I>
IPtr<I> Service(const TListeProxiesServicesInvocables* AListe) {
  return InterfaceComme<I>(Proxy(AListe, I::IID));
}

}  // namespace ServicesInvocables
