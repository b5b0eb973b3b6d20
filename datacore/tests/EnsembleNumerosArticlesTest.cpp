#include "datacore/EnsembleNumerosArticles.h"

#include <gtest/gtest.h>

#include "datacore/tests/TablesEssai.h"

namespace EnsembleNumerosArticlesTest {

namespace {

std::string Contenu(const TEnsemble_Transactionnel& AEnsemble) {
  TDynArray<uint32_t> items;
  AEnsemble.Items(items);
  return Liste(items);
}

}  // namespace

TEST(EnsembleNumerosArticles, SuitSuppressionsVidageEtTransactions) {
  TXiT<TypeNoteT> xi;
  auto* ensemble = new TEnsembleNumerosArticles(&xi);
  for (int32_t i = 1; i <= 4; ++i) xi.CreerArticle(TypeNoteT{i, 0});
  ensemble->Add(2);
  ensemble->Add(3);
  xi.Supprimer(2);
  EXPECT_EQ(Contenu(*ensemble), "[3]");
  xi.DebuterTransaction();
  xi.Supprimer(3);
  ensemble->Add(4);
  EXPECT_EQ(Contenu(*ensemble), "[4]");
  xi.Rollback();
  EXPECT_EQ(Contenu(*ensemble), "[3]");
  xi.DebuterTransaction();
  xi.Vider();
  EXPECT_EQ(Contenu(*ensemble), "[]");
  xi.Commit();
  EXPECT_EQ(Contenu(*ensemble), "[]");
  delete ensemble;
  EXPECT_TRUE(xi.Hooks().empty());
}

TEST(EnsembleNumerosArticles, LaTableLibereLEnsembleAvecSonHook) {
  auto* xi = new TXiT<TypeNoteT>();
  auto* ensemble = new TEnsembleNumerosArticles(xi);
  ensemble->Add(1);
  EXPECT_EQ(xi->Hooks().size(), 1u);
  // Freeing the hook frees the set.
  delete xi;
}

TEST(EnsembleNumerosArticles, LibererLeHookLibereLEnsemble) {
  TXiT<TypeNoteT> xi;
  auto* ensemble = new TEnsembleNumerosArticles(&xi);
  delete ensemble->Hook();
  EXPECT_TRUE(xi.Hooks().empty());
}

}  // namespace EnsembleNumerosArticlesTest
