#pragma once
// The base classes of the local implementations of service interfaces:
// TServiceInvocable registers the implementation in a proxy list under its
// interface's GUID (replacing whatever was registered there, remote proxies
// included); TServicesBase gives it the base it works on and the checks of
// articles; TServicesBaseTransactionnel the transactions; TServiceTarvik,
// the base of the school-entity services, also the persistent base.
//
// An implementation is made with CreerService<T>(...): built, then asked to
// register its proxies (EnregistrerProxies), the list then holding it through
// them. Main thread only.
#include <cstdint>
#include <functional>
#include <utility>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"

class IResultat;
class ITransactionBase;
class TBaseXi;
class TNetBase;
class TXi;
struct TDescriptionService;
class TProxyAutoServiceInvocable;

class TServiceInvocable : public TObjetInterfacable {
  MK_CLASSE(TServiceInvocable);

 public:
  // Free-when-unreferenced; the list is not owned.
  explicit TServiceInvocable(TListeProxiesServicesInvocables* AListe);

  // Registers the implementation's proxies in the list.
  virtual void EnregistrerProxies() = 0;

  // The proxy's service GUID, implementation (this object) and client-types
  // mask set, then registered in the list under the GUID.
  void EnregistrerProxy(const TGUID& AService, IProxyServiceInvocable* AProxy, int32_t ATypesClient);
  // An automatic proxy of the described interface (row numbers translated
  // on ABase, nil: none) registered as above; the proxy, for the
  // declarations of its article parameters.
  TProxyAutoServiceInvocable* EnregistrerProxyAuto(const TDescriptionService& ADescription, int32_t ATypesClient,
                                                   TBaseXi* ABase = nullptr);
  // The same only while the list holds no proxy under the GUID (asked
  // through ProxyRecense), so that a list filled with the main server's
  // proxies keeps the main server's; nil when the earlier proxy stays.
  TProxyAutoServiceInvocable* EnregistrerProxyAutoSiAbsent(const TDescriptionService& ADescription,
                                                           int32_t ATypesClient, TBaseXi* ABase = nullptr);
  // A proxy of a service that may only be called locally.
  void EnregistrerProxyLocal(const TGUID& AService, int32_t ATypesClient);

  TListeProxiesServicesInvocables* Liste() const { return FListe; }

 private:
  TListeProxiesServicesInvocables* FListe;
};

// Builds the implementation and registers its proxies; the list holds it.
template <class T, class... TArguments>
T* CreerService(TArguments&&... AArguments) {
  auto* service = new T(std::forward<TArguments>(AArguments)...);
  IPtr<IInterface> garde(service->CommeInterface());
  service->EnregistrerProxies();
  return service;
}

class TServicesBase : public TServiceInvocable {
  MK_CLASSE(TServicesBase);

 public:
  TServicesBase(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

  // The article must exist (number 0 is refused: the table's missing-article
  // exception, before the table is asked), then the table must allow it;
  // otherwise EResultat with a TResultatBaseArticleParDefaut on the table.
  static void VerifierArticleSupprimable(TXi* ATable, uint32_t ANumero);
  static void VerifierArticleModifiable(TXi* ATable, uint32_t ANumero);
  [[noreturn]] static void LeverResultatArticleParDefaut(TXi* ATable);
  // EResultat with a TResultatBaseModificationImpossible on the table: a
  // change the service refuses for the row's sake ("Modification
  // impossible").
  [[noreturn]] static void LeverResultatModificationImpossible(TXi* ATable);
  // EResultat with a TResultatBaseCreationImpossible on the table, without
  // index information: a creation the service refuses because the row it
  // would make already exists ("Cet article existe déjà").
  [[noreturn]] static void LeverResultatCreationImpossible(TXi* ATable);

  TBaseXi* Base() const { return FBase; }

 private:
  TBaseXi* FBase;
};

class TServicesBaseTransactionnel : public TServicesBase {
  MK_CLASSE(TServicesBaseTransactionnel);

 public:
  using TServicesBase::TServicesBase;

  // A transaction on the base (in simulation when asked).
  IPtr<ITransactionBase> CommencerTransaction(bool ASimulation);
  // ATravail inside a transaction of the base: committed when it returns;
  // on any exception rolled back, and the exception raised again unchanged.
  void DansTransaction(const std::function<void()>& ATravail);
  // Nothing for nil; cancelled when the result is an error; validated
  // otherwise (no result, or a result that is no error, a cancellation
  // included).
  static void TerminerTransaction(ITransactionBase* ATransaction, IResultat* AResultat);
};

class TServiceTarvik : public TServicesBaseTransactionnel {
  MK_CLASSE(TServiceTarvik);

 public:
  TServiceTarvik(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  TNetBase* NetBase() const { return FNetBase; }

 private:
  TNetBase* FNetBase;
};
