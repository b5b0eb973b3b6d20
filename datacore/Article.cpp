#include "datacore/Article.h"

#include <algorithm>

#include "foundation/RessourcesFondation.h"
#include "platform/Exceptions.h"

MK_DEFINIR_CLASSE(TAllocateurArticlesXi, TAllocateurRawObjects, nullptr)
MK_DEFINIR_CLASSE(TAllocateurBackups, TAllocateurArticlesXi, nullptr)
MK_DEFINIR_CLASSE(TAllocateurBufferTmp, TAllocateurParBloc, nullptr)

namespace {

// Whether given-back articles can be told by their stamp: asked for, no
// destructor to run (it would give the memory back through an owner word),
// and a pointer's room after the header within the article's stride (always,
// as the stride is pointer-aligned and the record not empty; checked anyway).
bool MarquePossible(TClasseArticle AClasseArticle, bool AMarqueLiberation) {
  const TDescriptionInstance& instance = AClasseArticle->Instance;
  const size_t alignement = std::max<size_t>(static_cast<size_t>(instance.Alignement), alignof(void*));
  const size_t pas = (static_cast<size_t>(instance.Taille) + alignement - 1) / alignement * alignement;
  return AMarqueLiberation && !AClasseArticle->DestructeurNecessaire &&
         pas >= sizeof(TArticleXi_) + sizeof(void*) && sizeof(TArticleXi_) % alignof(void*) == 0;
}

}  // namespace

// A table's rows are reached at random by lookups: a large table's blocks lie
// in huge pages.
TAllocateurArticlesXi::TAllocateurArticlesXi(TClasseArticle AClasseArticle, int32_t ANbElementsPremierBloc)
    : TAllocateurArticlesXi(AClasseArticle, ANbElementsPremierBloc, true) {
  GrandirEnGrandesPages();
}

TAllocateurArticlesXi::TAllocateurArticlesXi(TClasseArticle AClasseArticle, int32_t ANbElementsPremierBloc,
                                             bool AMarqueLiberation)
    : TAllocateurRawObjects(AClasseArticle->Instance, AClasseArticle->DestructeurNecessaire, ANbElementsPremierBloc,
                            !MarquePossible(AClasseArticle, AMarqueLiberation)),
      FClasseArticle(AClasseArticle),
      FMarqueLiberation(MarquePossible(AClasseArticle, AMarqueLiberation)) {
  if (FMarqueLiberation) FOffsetLien = static_cast<int32_t>(sizeof(TArticleXi_));
}

TAllocateurArticlesXi::~TAllocateurArticlesXi() { TAllocateurArticlesXi::Clear(); }

void TAllocateurArticlesXi::DetruireObjet(void* AObjet) {
  if (!FMarqueLiberation) {
    TAllocateurRawObjects::DetruireObjet(AObjet);
    return;
  }
  if (AObjet == nullptr) throw EArgumentException(LoadResString(rsElementNulRestitue));
  auto* article = static_cast<TArticleXi_*>(AObjet);
  // Giving an article back twice would loop the given-back chain.
  if (article->FTransaction == kTransactionLibere) throw EInvalidOperation(LoadResString(rsElementNonAlloue));
  if (FCleanupNecessaire) FClasseArticle->Effacer(reinterpret_cast<uint8_t*>(article) + FClasseArticle->OffsetRecord, false);
  article->FTransaction = kTransactionLibere;
  Restituer(article);
}

void TAllocateurArticlesXi::Clear() {
  if (FMarqueLiberation && FCleanupNecessaire && FNbElemsAlloues > 0)
    PourChaqueElementDistribue([this](void* AElement) {
      auto* article = static_cast<TArticleXi_*>(AElement);
      if (article->FTransaction != kTransactionLibere)
        FClasseArticle->Effacer(reinterpret_cast<uint8_t*>(article) + FClasseArticle->OffsetRecord, false);
    });
  TAllocateurRawObjects::Clear();
}

TArticleXi_* TAllocateurArticlesXi::AllouerArticle() {
  auto* article = static_cast<TArticleXi_*>(AllouerObjet());
  if (FClasseArticle->Manage)
    FClasseArticle->Construire(reinterpret_cast<uint8_t*>(article) + FClasseArticle->OffsetRecord);
  return article;
}

TAllocateurBufferTmp::TAllocateurBufferTmp(TClasseArticle AClasseArticle)
    : TAllocateurParBloc(AClasseArticle->TailleRecord, 1, static_cast<size_t>(AClasseArticle->AlignementRecord)),
      FClasseArticle(AClasseArticle) {}

void* TAllocateurBufferTmp::AllouerBuffer(bool AZero) {
  void* buffer = Allouer();
  if (AZero || FClasseArticle->Manage) {
    std::memset(buffer, 0, static_cast<size_t>(FClasseArticle->TailleRecord));
    FClasseArticle->Construire(buffer);
  }
  return buffer;
}

void TAllocateurBufferTmp::LibererBuffer(void* ABuffer) {
  FClasseArticle->Effacer(ABuffer, false);
  Restituer(ABuffer);
}
