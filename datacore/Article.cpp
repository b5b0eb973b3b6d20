#include "datacore/Article.h"

MK_DEFINIR_CLASSE(TAllocateurArticlesXi, TAllocateurRawObjects, nullptr)
MK_DEFINIR_CLASSE(TAllocateurBackups, TAllocateurArticlesXi, nullptr)
MK_DEFINIR_CLASSE(TAllocateurBufferTmp, TAllocateurParBloc, nullptr)

TAllocateurArticlesXi::TAllocateurArticlesXi(TClasseArticle AClasseArticle, int32_t ANbElementsPremierBloc)
    : TAllocateurRawObjects(AClasseArticle->Instance, AClasseArticle->DestructeurNecessaire, ANbElementsPremierBloc),
      FClasseArticle(AClasseArticle) {}

TAllocateurArticlesXi::~TAllocateurArticlesXi() = default;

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
