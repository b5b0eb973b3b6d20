#include "datacore/CreationsEnBloc.h"

#include "datacore/IndexXi.h"
#include "datacore/XiCourant.h"
#include "foundation/CompteurModificationsBases.h"

TCreationsEnBloc::TCreationsEnBloc(TXiCourant* ATable, uint32_t ANombrePrevu) : FTable(ATable) {
  if (ATable == nullptr || ATable->NbArticles() != 0 || ATable->EnTransaction()) return;
  ATable->PrevoirArticles(ANombrePrevu);
  FSansHooks = ATable->PlusGrandNumero() == 0;
  for (THookXi* hook : ATable->Hooks()) {
    auto* index = dynamic_cast<TIndexComparaison_*>(hook);
    if (index != nullptr) FIndex.push_back(index);
    // Any other hook, or an index whose members depend on the record, must
    // see each row.
    if (index == nullptr || !index->EstDeclarationSimple()) FSansHooks = false;
  }
  if (FIndex.empty()) FSansHooks = false;
  FNbHooks = ATable->Hooks().size();
  for (TIndexComparaison_* index : FIndex) index->DebuterEnBloc(FSansHooks);
}

uint32_t TCreationsEnBloc::Creer(void* ARecord) {
  if (!FSansHooks || FIndex.empty() || FTable->Hooks().size() != FNbHooks) return FTable->TXiCourant::Creer(ARecord);
  if (!FCreesSansHooks) {
    CompteurModificationsBases::Signaler();
    FCreesSansHooks = true;
  }
  return FTable->CreerSansHooks(ARecord);
}

TCreationsEnBloc::~TCreationsEnBloc() {
  if (FIndex.empty()) return;
  try {
    Terminer(nullptr);
  } catch (...) {
    // Only on the way out of a read that failed: its own error is the one
    // reported, and the table goes with the failed read.
  }
}

void TCreationsEnBloc::Terminer(const TRefus& ARefus) {
  // Whatever read the bases during the load has seen them change.
  if (FCreesSansHooks) CompteurModificationsBases::Signaler();
  FCreesSansHooks = false;
  std::vector<TIndexComparaison_*> index;
  index.swap(FIndex);
  // An index in which no article met an earlier one of its key refuses
  // nothing, whatever the others refuse: only the others are looked at.
  for (TIndexComparaison_* i : index)
    if (i->TerminerEnBloc()) FIndex.push_back(i);
  if (FIndex.empty()) return;
  const std::vector<TArticleRefuse> refuses = ArticlesRefuses();
  FIndex.clear();
  for (const TArticleRefuse& refuse : refuses) {
    if (ARefus) ARefus(refuse.Numero, refuse.Index);
    FTable->TXiCourant::Supprimer(refuse.Numero);
  }
}

std::vector<TCreationsEnBloc::TArticleRefuse> TCreationsEnBloc::ArticlesRefuses() const {
  // Per index, the run of equal keys each article stands in, whether it is
  // a unique member, and per run whether an article kept so far is in it.
  struct TCles {
    std::vector<int32_t> Groupe;
    std::vector<uint8_t> Unique;
    std::vector<uint8_t> Garde;
  };
  const size_t taille = static_cast<size_t>(FTable->PlusGrandNumero()) + 1;
  std::vector<TCles> cles(FIndex.size());
  for (size_t k = 0; k < FIndex.size(); ++k) {
    TIndexComparaison_* index = FIndex[k];
    TCles& c = cles[k];
    c.Groupe.assign(taille, -1);
    c.Unique.assign(taille, 0);
    TDynArray<uint32_t> numeros;
    index->GetNumeros(numeros);
    int32_t groupe = -1;
    const void* precedent = nullptr;
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      const uint32_t numero = numeros[i];
      const void* record = FTable->RecordDeNumero(numero);
      if (precedent == nullptr || index->Comparer(precedent, record, 0) != 0) ++groupe;
      c.Groupe[numero] = groupe;
      c.Unique[numero] = index->ClasseDe(record) == modeUnique;
      precedent = record;
    }
    c.Garde.assign(static_cast<size_t>(groupe + 1), 0);
  }
  // Creations one at a time, in creation order: a unique member is refused
  // when its run already holds a kept article; a refused one holds nothing.
  std::vector<TArticleRefuse> refuses;
  for (uint32_t numero : *FTable) {
    TIndexComparaison_* refusant = nullptr;
    for (size_t k = 0; k < FIndex.size() && refusant == nullptr; ++k) {
      const TCles& c = cles[k];
      const int32_t groupe = c.Groupe[numero];
      if (groupe >= 0 && c.Unique[numero] != 0 && c.Garde[static_cast<size_t>(groupe)] != 0) refusant = FIndex[k];
    }
    if (refusant != nullptr) {
      refuses.push_back({numero, refusant});
      continue;
    }
    for (TCles& c : cles)
      if (c.Groupe[numero] >= 0) c.Garde[static_cast<size_t>(c.Groupe[numero])] = 1;
  }
  return refuses;
}
