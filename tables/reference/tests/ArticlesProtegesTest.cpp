// The set of protected built-in rows: outside the transactions, kept when the
// article goes, emptied when the table is cleared.
#include "tables/common/ArticlesProteges.h"

#include <gtest/gtest.h>

#include "tables/reference/tests/BaseTrvEssai.h"

namespace ArticlesProtegesTest {

namespace {

TEST(ArticlesProteges, AjoutEtTest) {
  TBaseTrvEssai base;
  TArticlesProteges& proteges = *base.Qualites->FArticlesProteges;
  EXPECT_TRUE(proteges.Ajouter(4));
  EXPECT_TRUE(proteges.Ajouter(2));
  EXPECT_FALSE(proteges.Ajouter(4));
  EXPECT_EQ(proteges.Count(), 2);
  EXPECT_TRUE(proteges.Contient(2));
  EXPECT_FALSE(proteges.Contient(3));
  EXPECT_EQ(proteges.Numeros().Element(0), 2u);
}

TEST(ArticlesProteges, HorsDesTransactionsEtGardeLesArticlesSupprimes) {
  TBaseTrvEssai base;
  const uint32_t numero = base.CreerQualite(u"Abbé");
  base.Qualites->DebuterTransaction();
  base.CreerQualite(u"Chanoine");
  base.Qualites->AjouterArticleProtege(numero);
  base.Qualites->Rollback();
  EXPECT_TRUE(base.Qualites->FArticlesProteges->Contient(numero));
  EXPECT_TRUE(base.Qualites->Supprimer(numero));
  EXPECT_TRUE(base.Qualites->FArticlesProteges->Contient(numero));
}

TEST(ArticlesProteges, VideAvecLaTable) {
  TBaseTrvEssai base;
  base.CreerArticlesInitiaux();
  EXPECT_EQ(base.Qualites->FArticlesProteges->Count(), 3);
  base.Qualites->Vider();
  EXPECT_EQ(base.Qualites->FArticlesProteges->Count(), 0);
  EXPECT_EQ(base.Qualites->NbArticles(), 0u);
}

}  // namespace

}  // namespace ArticlesProtegesTest
