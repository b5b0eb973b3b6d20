#include "datacore/Article.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/tests/TablesEssai.h"
#include "platform/Exceptions.h"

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

// A large table's rows lie in huge pages: once its blocks have grown to a
// huge page's worth, each new block is that worth; live and given-back
// articles keep being told apart across them.
TEST(Article, GrandeTableEnBlocsDUneGrandePage) {
  TAllocateurArticlesXi allocateur(TArticle<TypeNoteT>::Classe(), 10);
  const size_t pas = allocateur.Pas();
  const auto parGrandePage = static_cast<int32_t>((TAllocateurParBloc::kOctetsGrandesPages + pas - 1) / pas);
  std::vector<TArticleXi_*> articles;
  while (static_cast<size_t>(allocateur.NbElemsAlloues()) * pas < 24 * TAllocateurParBloc::kOctetsGrandesPages)
    articles.push_back(allocateur.AllouerArticle());
  int32_t grandes = 0;
  for (TypePtrBlocMemoire bloc = allocateur.DernierBloc(); bloc != nullptr && bloc->GrandesPages;
       bloc = bloc->BlocPrecedent) {
    EXPECT_NEAR(bloc->NbElems, parGrandePage, 1);
    ++grandes;
  }
  EXPECT_GE(grandes, 3);
  for (size_t i = 0; i < articles.size(); i += 3) allocateur.LibererArticle(articles[i]);
  EXPECT_THROW(allocateur.LibererArticle(articles[3]), EInvalidOperation);
  EXPECT_EQ(allocateur.NbElemsAlloues(), static_cast<int32_t>(articles.size() - (articles.size() + 2) / 3));
  allocateur.Clear();
  EXPECT_EQ(allocateur.NbElemsAlloues(), 0);
}

// A table's articles take no word beyond the article itself, even with a
// managed record: a given-back article is told by its freed stamp.
TEST(Article, ArticlesDeTableSansMotProprietaire) {
  TAllocateurArticlesXi allocateur(TArticle<TypeClasseT>::Classe(), 10);
  EXPECT_EQ(allocateur.OffsetOwner(), 0);
  EXPECT_TRUE(allocateur.MarqueLiberation());
  EXPECT_EQ(allocateur.Pas(), sizeof(TArticle<TypeClasseT>));
  std::vector<TArticle<TypeClasseT>*> articles;
  for (int32_t i = 0; i < 30; ++i) {
    auto* a = static_cast<TArticle<TypeClasseT>*>(allocateur.AllouerArticle());
    a->FNumero = static_cast<uint32_t>(i + 1);
    a->FTransaction = i % 3 == 0 ? -2 : 4 + i % 3;
    a->Contenu.Nom = u"un nom assez long pour allouer de la memoire hors du tampon " + Chaine(1, u'a' + i % 26);
    articles.push_back(a);
  }
  allocateur.LibererArticle(articles[4]);
  allocateur.LibererArticle(articles[29]);  // in the newest block, partly used
  EXPECT_EQ(articles[4]->FTransaction, TAllocateurArticlesXi::kTransactionLibere);
  // Given back twice: refused, the given-back chain stays sound.
  EXPECT_THROW(allocateur.LibererArticle(articles[4]), EInvalidOperation);
  EXPECT_THROW(allocateur.LibererArticle(nullptr), EArgumentException);
  EXPECT_EQ(allocateur.NbElemsAlloues(), 28);
  // Handed out again newest first, zeroed and rebuilt.
  auto* c = static_cast<TArticle<TypeClasseT>*>(allocateur.AllouerArticle());
  EXPECT_EQ(c, articles[29]);
  EXPECT_EQ(c->FTransaction, 0);
  EXPECT_TRUE(c->Contenu.Nom.empty());
  EXPECT_EQ(allocateur.AllouerArticle(), articles[4]);
  auto* d = static_cast<TArticle<TypeClasseT>*>(allocateur.AllouerArticle());
  EXPECT_NE(d, articles[4]);
  EXPECT_NE(d, articles[29]);
  d->Contenu.Nom = u"encore un nom assez long pour allouer de la memoire";
  // Clear finalises the live articles only (the leak checker sees a text
  // left behind, and finalising a given-back one would free its chain).
  allocateur.LibererArticle(articles[10]);
  allocateur.Clear();
  EXPECT_EQ(allocateur.NbElemsAlloues(), 0);
  EXPECT_EQ(allocateur.DernierBloc(), nullptr);
  // Destroyed with live articles: they are finalised too.
  TAllocateurArticlesXi autre(TArticle<TypeClasseT>::Classe(), 2);
  for (int32_t i = 0; i < 5; ++i)
    static_cast<TArticle<TypeClasseT>*>(autre.AllouerArticle())->Contenu.Nom =
        u"un autre nom assez long pour allouer de la memoire hors du tampon";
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
