#include "datacore/CollectionTransactionnelle.h"

#include <gtest/gtest.h>

#include "datacore/Article.h"
#include "datacore/tests/TablesEssai.h"
#include "platform/Exceptions.h"

namespace CollectionTransactionnelleTest {

namespace {

std::string Contenu(const TCollection_Transactionnelle<uint32_t>& ACollection) {
  TDynArray<uint32_t> items;
  ACollection.Items(items);
  return Liste(items);
}

void Remplir(TListe_Transactionnelle& AListe, std::initializer_list<uint32_t> AValeurs) {
  for (uint32_t v : AValeurs) AListe.Append(v);
}

}  // namespace

TEST(CollectionTransactionnelle, CroissanceDe20PuisDeMoitiePlusUn) {
  TListe_Transactionnelle liste;
  EXPECT_EQ(liste.Capacity(), 0);
  EXPECT_EQ(liste.Data(), nullptr);
  liste.Append(1);
  EXPECT_EQ(liste.Capacity(), 20);
  for (uint32_t i = 2; i <= 21; ++i) liste.Append(i);
  EXPECT_EQ(liste.Capacity(), 31);
  EXPECT_EQ(liste.Count(), 21);
}

TEST(CollectionTransactionnelle, ViderSansJournalGardeLeStockage) {
  TListe_Transactionnelle liste;
  Remplir(liste, {1, 2, 3});
  liste.Clear();
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_EQ(liste.Capacity(), 20);
}

TEST(CollectionTransactionnelle, RollbackDefaitInsertionSuppressionDeplacementEcrasement) {
  TListe_Transactionnelle liste;
  Remplir(liste, {10, 20, 30, 40});
  liste.InitTrans();
  liste.Insert(1, 15);
  EXPECT_EQ(liste.Delete(3), 30u);
  liste.MovePos(0, 3);
  liste.Set(0, 99);
  liste.Append(50);
  EXPECT_EQ(Contenu(liste), "[99, 20, 40, 10, 50]");
  liste.Rollback();
  EXPECT_EQ(Contenu(liste), "[10, 20, 30, 40]");
  EXPECT_FALSE(liste.EnTransaction());
}

TEST(CollectionTransactionnelle, DeuxVidagesDansUnNiveauPuisRollback) {
  TListe_Transactionnelle liste;
  Remplir(liste, {1, 2, 3});
  liste.InitTrans();
  liste.Append(4);
  liste.Clear();
  EXPECT_EQ(liste.Capacity(), 0);
  liste.Append(7);
  liste.Clear();
  liste.Append(8);
  liste.Rollback();
  EXPECT_EQ(Contenu(liste), "[1, 2, 3]");
}

TEST(CollectionTransactionnelle, CommitInterneRollbackExterneDefaitLesDeuxNiveaux) {
  TListe_Transactionnelle liste;
  Remplir(liste, {1, 2});
  liste.InitTrans();
  liste.Append(3);
  liste.InitTrans();
  liste.Delete(0);
  liste.Set(0, 9);
  liste.Commit();
  EXPECT_EQ(liste.NiveauTransaction(), 1);
  EXPECT_EQ(Contenu(liste), "[9, 3]");
  liste.Rollback();
  EXPECT_EQ(Contenu(liste), "[1, 2]");
}

TEST(CollectionTransactionnelle, VidageInterneValideRestaureParLeNiveauExterne) {
  TListe_Transactionnelle liste;
  Remplir(liste, {1, 2, 3});
  liste.InitTrans();
  liste.Append(4);
  liste.InitTrans();
  liste.Clear();
  liste.Append(5);
  liste.Commit();
  liste.Append(6);
  EXPECT_EQ(Contenu(liste), "[5, 6]");
  liste.Rollback();
  EXPECT_EQ(Contenu(liste), "[1, 2, 3]");
}

TEST(CollectionTransactionnelle, VidagesDansLesDeuxNiveaux) {
  TListe_Transactionnelle liste;
  Remplir(liste, {1, 2});
  liste.InitTrans();
  liste.Clear();
  liste.Append(3);
  liste.InitTrans();
  liste.Append(4);
  liste.Clear();
  liste.Append(5);
  liste.Rollback();
  EXPECT_EQ(Contenu(liste), "[3]");
  liste.InitTrans();
  liste.Clear();
  liste.Commit();
  EXPECT_EQ(Contenu(liste), "[]");
  liste.Rollback();
  EXPECT_EQ(Contenu(liste), "[1, 2]");
}

TEST(CollectionTransactionnelle, CommitExterneGardeTout) {
  TListe_Transactionnelle liste;
  Remplir(liste, {1});
  liste.InitTrans();
  liste.Clear();
  liste.Append(2);
  liste.Commit();
  EXPECT_FALSE(liste.EnTransaction());
  EXPECT_EQ(Contenu(liste), "[2]");
}

TEST(CollectionTransactionnelle, ValidationSansNiveauRefusee) {
  TListe_Transactionnelle liste;
  EXPECT_THROW(liste.Commit(), EInvalidOperation);
  EXPECT_THROW(liste.Rollback(), EInvalidOperation);
}

TEST(CollectionTransactionnelle, PositionsHorsLimitesRefusees) {
  TListe_Transactionnelle liste;
  Remplir(liste, {1});
  EXPECT_THROW(liste.Insert(3, 0), ERangeError);
  EXPECT_THROW(liste.Delete(1), ERangeError);
  EXPECT_THROW(liste.Set(-1, 0), ERangeError);
}

TEST(CollectionTransactionnelle, ListeRemoveAllEtAssign) {
  TListe_Transactionnelle liste;
  Remplir(liste, {1, 2, 1, 3, 1});
  EXPECT_TRUE(liste.Contains(3));
  EXPECT_EQ(liste.RemoveAll(1), 3);
  EXPECT_EQ(Contenu(liste), "[2, 3]");
  liste.InitTrans();
  liste.Assign({7, 8, 9});
  EXPECT_EQ(Contenu(liste), "[7, 8, 9]");
  EXPECT_TRUE(liste.IsEqual({7, 8, 9}));
  liste.Rollback();
  EXPECT_EQ(Contenu(liste), "[2, 3]");
}

TEST(CollectionTransactionnelle, GrowCoupeLeCompte) {
  TListe_Transactionnelle liste;
  Remplir(liste, {1, 2, 3});
  liste.Grow(2);
  EXPECT_EQ(liste.Capacity(), 2);
  EXPECT_EQ(Contenu(liste), "[1, 2]");
}

TEST(EnsembleTransactionnel, AjoutRetraitRecherche) {
  TEnsemble_Transactionnel ensemble;
  EXPECT_TRUE(ensemble.Add(5));
  EXPECT_TRUE(ensemble.Add(1));
  EXPECT_TRUE(ensemble.Add(3));
  EXPECT_FALSE(ensemble.Add(3));
  EXPECT_EQ(Contenu(ensemble), "[1, 3, 5]");
  EXPECT_EQ(ensemble.Find(3), 1);
  EXPECT_EQ(ensemble.Find(4), -4);
  EXPECT_TRUE(ensemble.Contains(5));
  EXPECT_TRUE(ensemble.Remove(1));
  EXPECT_FALSE(ensemble.Remove(1));
  EXPECT_EQ(ensemble.Enlever(5), 1);
  EXPECT_EQ(Contenu(ensemble), "[3]");
}

TEST(EnsembleTransactionnel, AssignSorted) {
  TEnsemble_Transactionnel ensemble;
  ensemble.AssignSorted({1, 1, 2});
  EXPECT_EQ(Contenu(ensemble), "[1, 2]");
  try {
    ensemble.AssignSorted({2, 1});
    FAIL();
  } catch (const ERangeError& e) {
    EXPECT_EQ(Utf8(e.Message()), "Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
  }
  EXPECT_EQ(ensemble.Count(), 0);
}

TEST(EnsembleTransactionnel, RollbackDesAjouts) {
  TEnsemble_Transactionnel ensemble;
  ensemble.AssignSorted({2, 4});
  ensemble.InitTrans();
  ensemble.Add(3);
  ensemble.Remove(4);
  ensemble.Add(1);
  ensemble.Rollback();
  EXPECT_EQ(Contenu(ensemble), "[2, 4]");
}

TEST(ListeArticlesXi, PointeursJournalises) {
  TArticleXi_ a{0, 1};
  TArticleXi_ b{0, 2};
  TListeArticlesXi liste;
  liste.Append(&a);
  liste.InitTrans();
  liste.Set(0, nullptr);
  liste.Append(&b);
  liste.Rollback();
  ASSERT_EQ(liste.Count(), 1);
  EXPECT_EQ(liste[0], &a);
}

}  // namespace CollectionTransactionnelleTest
