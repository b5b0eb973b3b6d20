#include "datacore/Article.h"

#include <gtest/gtest.h>

#include "datacore/tests/TablesEssai.h"

namespace ArticleTest {

TEST(Article, AllocateurDArticles) {
  TAllocateurArticlesXi allocateur(TArticle<TypeClasseT>::Classe(), 10);
  auto* a = static_cast<TArticle<TypeClasseT>*>(allocateur.AllouerArticle());
  EXPECT_EQ(a->FNumero, 0u);
  EXPECT_EQ(a->FTransaction, 0);
  EXPECT_TRUE(a->Contenu.Nom.empty());
  a->Contenu.Nom = u"un nom assez long pour allouer de la memoire hors du tampon";
  auto* b = allocateur.AllouerArticle();
  EXPECT_EQ(allocateur.NbElemsAlloues(), 2);
  allocateur.LibererArticle(a);
  EXPECT_EQ(allocateur.NbElemsAlloues(), 1);
  // A freed article is handed out again first, rebuilt.
  auto* c = static_cast<TArticle<TypeClasseT>*>(allocateur.AllouerArticle());
  EXPECT_EQ(c, a);
  EXPECT_TRUE(c->Contenu.Nom.empty());
  c->Contenu.Nom = u"encore un nom assez long pour allouer de la memoire";
  (void)b;
  // Clear finalises every live article.
  allocateur.Clear();
  EXPECT_EQ(allocateur.NbElemsAlloues(), 0);
}

TEST(Article, BlocsDeDixPuisSeize) {
  TAllocateurArticlesXi allocateur(TArticle<TypeNoteT>::Classe(), 10);
  for (int32_t i = 0; i < 11; ++i) allocateur.AllouerArticle();
  EXPECT_EQ(allocateur.DernierBloc()->NbElems, 16);
  EXPECT_EQ(allocateur.DernierBloc()->BlocPrecedent->NbElems, 10);
  // A record without managed fields needs no owner word.
  EXPECT_EQ(allocateur.OffsetOwner(), 0);
  TAllocateurBackups backups(TArticle<TypeClasseT>::Classe());
  backups.AllouerArticle();
  EXPECT_EQ(backups.DernierBloc()->NbElems, 5);
  EXPECT_GT(backups.OffsetOwner(), 0);
}

TEST(Article, TamponsTemporaires) {
  TAllocateurBufferTmp tampons(TArticle<TypeNoteT>::Classe());
  auto* t = static_cast<TypeNoteT*>(tampons.AllouerBuffer(true));
  EXPECT_EQ(t->Valeur, 0);
  EXPECT_EQ(tampons.TailleElement(), static_cast<int32_t>(sizeof(TypeNoteT)));
  EXPECT_EQ(tampons.DernierBloc()->NbElems, 1);
  tampons.LibererBuffer(t);
}

}  // namespace ArticleTest
