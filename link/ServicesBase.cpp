#include "link/ServicesBase.h"

#include "datacore/BaseXi.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/ResultatsBase.h"
#include "datacore/Xi.h"
#include "datacore/XiClientServeur.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/I_Resultat.h"
#include "link/ProxyServiceInvocable.h"

MK_DEFINIR_CLASSE(TServiceInvocable, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TServicesBase, TServiceInvocable, nullptr)
MK_DEFINIR_CLASSE(TServicesBaseTransactionnel, TServicesBase, nullptr)
MK_DEFINIR_CLASSE(TServiceTarvik, TServicesBaseTransactionnel, nullptr)

TServiceInvocable::TServiceInvocable(TListeProxiesServicesInvocables* AListe)
    : TObjetInterfacable(true), FListe(AListe) {}

void TServiceInvocable::EnregistrerProxy(const TGUID& AService, IProxyServiceInvocable* AProxy, int32_t ATypesClient) {
  IPtr<IProxyServiceInvocable> proxy(AProxy);
  proxy->SetService(AService);
  proxy->SetImplementation(CommeInterface());
  proxy->SetTypesClient(ATypesClient);
  FListe->SetProxy(AService, proxy.get());
}

TProxyAutoServiceInvocable* TServiceInvocable::EnregistrerProxyAuto(const TDescriptionService& ADescription,
                                                                    int32_t ATypesClient, TBaseXi* ABase) {
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(ADescription, ABase));
  EnregistrerProxy(ADescription.Guid, static_cast<IProxyServiceInvocable*>(proxy.get()), ATypesClient);
  return proxy.get();
}

TProxyAutoServiceInvocable* TServiceInvocable::EnregistrerProxyAutoSiAbsent(const TDescriptionService& ADescription,
                                                                            int32_t ATypesClient, TBaseXi* ABase) {
  if (FListe->ProxyRecense(ADescription.Guid)) return nullptr;
  return EnregistrerProxyAuto(ADescription, ATypesClient, ABase);
}

void TServiceInvocable::EnregistrerProxyLocal(const TGUID& AService, int32_t ATypesClient) {
  IPtr<TProxyServiceLocal> proxy(new TProxyServiceLocal());
  EnregistrerProxy(AService, static_cast<IProxyServiceInvocable*>(proxy.get()), ATypesClient);
}

TServicesBase::TServicesBase(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
    : TServiceInvocable(AListe), FBase(ABase) {}

namespace {

IPersistanceXi* PersistanceDe(TXi* ATable) {
  auto* table = dynamic_cast<TXiClientServeur_*>(ATable);
  if (table == nullptr) return nullptr;
  IPtr<IPersistanceXi> persistance;
  table->GetGestionnaireModifications(persistance);
  return persistance.get();
}

}  // namespace

void TServicesBase::LeverResultatArticleParDefaut(TXi* ATable) {
  throw EResultat(IPtr<IResultat>(new TResultatBaseArticleParDefaut(PersistanceDe(ATable))));
}

void TServicesBase::LeverResultatModificationImpossible(TXi* ATable) {
  throw EResultat(IPtr<IResultat>(new TResultatBaseModificationImpossible(PersistanceDe(ATable))));
}

void TServicesBase::LeverResultatCreationImpossible(TXi* ATable) {
  throw EResultat(IPtr<IResultat>(new TResultatBaseCreationImpossible(PersistanceDe(ATable))));
}

void TServicesBase::VerifierArticleSupprimable(TXi* ATable, uint32_t ANumero) {
  ATable->VerifierArticleExiste(ANumero, false);
  if (!ATable->EstSupprimable(ANumero)) LeverResultatArticleParDefaut(ATable);
}

void TServicesBase::VerifierArticleModifiable(TXi* ATable, uint32_t ANumero) {
  ATable->VerifierArticleExiste(ANumero, false);
  if (!ATable->EstModifiable(ANumero)) LeverResultatArticleParDefaut(ATable);
}

IPtr<ITransactionBase> TServicesBaseTransactionnel::CommencerTransaction(bool ASimulation) {
  IPtr<ITransactionBase> transaction;
  Base()->DebuterTransaction(ASimulation, transaction);
  return transaction;
}

void TServicesBaseTransactionnel::DansTransaction(const std::function<void()>& ATravail) {
  IPtr<ITransactionBase> transaction = CommencerTransaction(false);
  try {
    ATravail();
  } catch (...) {
    transaction->Annuler();
    throw;
  }
  transaction->Valider();
}

void TServicesBaseTransactionnel::TerminerTransaction(ITransactionBase* ATransaction, IResultat* AResultat) {
  if (ATransaction == nullptr) return;
  if (AResultat != nullptr && AResultat->EstErreur())
    ATransaction->Annuler();
  else
    ATransaction->Valider();
}

TServiceTarvik::TServiceTarvik(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase)
    : TServicesBaseTransactionnel(AListe, ABase), FNetBase(ANetBase) {}
