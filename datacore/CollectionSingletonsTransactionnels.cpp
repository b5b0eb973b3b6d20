#include "datacore/CollectionSingletonsTransactionnels.h"

MK_DEFINIR_CLASSE(TCollectionSingletonsTransactionnels, TObject, nullptr)

void TCollectionSingletonsTransactionnels::Ajouter(TObjetTransactionnel* AObjet) {
  const TClass classe = AObjet->ClassType();
  for (auto& [c, objet] : FObjets)
    if (c == classe) {
      objet.reset(AObjet);
      return;
    }
  FObjets.emplace_back(classe, std::unique_ptr<TObjetTransactionnel>(AObjet));
}

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Get(TClass AClasse) const {
  for (const auto& [c, objet] : FObjets)
    if (c == AClasse) return objet.get();
  return nullptr;
}

void TCollectionSingletonsTransactionnels::Initialiser() {
  for (auto& entree : FObjets) entree.second->Initialiser();
}

void TCollectionSingletonsTransactionnels::InitTransaction() {
  for (auto& entree : FObjets) entree.second->InitTransaction();
}

void TCollectionSingletonsTransactionnels::Commit() {
  for (auto& entree : FObjets) entree.second->Commit();
}

void TCollectionSingletonsTransactionnels::Rollback() {
  for (auto& entree : FObjets) entree.second->Rollback();
}
