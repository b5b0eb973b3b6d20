#include "datacore/EnsembleNumerosArticles.h"

#include "datacore/Xi.h"

MK_DEFINIR_CLASSE(TWrapperCollection, THookXi, nullptr)

TWrapperCollection::TWrapperCollection(TXi* AXi, TEnsembleNumerosArticles* AEnsemble)
    : THookXi(AXi), FEnsemble(AEnsemble) {}

TWrapperCollection::~TWrapperCollection() {
  FXi->RetirerHook(this);
  if (FEnsemble != nullptr) {
    TEnsembleNumerosArticles* ensemble = FEnsemble;
    FEnsemble = nullptr;
    ensemble->FHook = nullptr;
    delete ensemble;
  }
}

void TWrapperCollection::ApresSuppression(uint32_t ANumero) { FEnsemble->Remove(ANumero); }

void TWrapperCollection::Vidage() { FEnsemble->Clear(); }

THookXi* TWrapperCollection::DebutTransaction() {
  FEnsemble->InitTrans();
  return nullptr;
}

void TWrapperCollection::RollbackTransaction(THookXi*) { FEnsemble->Rollback(); }

void TWrapperCollection::CommitTransaction(THookXi*) { FEnsemble->Commit(); }

TEnsembleNumerosArticles::TEnsembleNumerosArticles(TXi* AXi) : FHook(new TWrapperCollection(AXi, this)) {
  AXi->AjouterHook(FHook);
}

TEnsembleNumerosArticles::~TEnsembleNumerosArticles() {
  if (FHook != nullptr) {
    TWrapperCollection* hook = FHook;
    FHook = nullptr;
    hook->FEnsemble = nullptr;
    delete hook;
  }
}
