#include "datacore/ObjetTransactionnel.h"

#include <gtest/gtest.h>

#include "datacore/CollectionSingletonsTransactionnels.h"

namespace ObjetTransactionnelTest {

namespace {

// A counter whose value follows transactions.
class TCompteur : public TObjetTransactionnel {
  MK_CLASSE(TCompteur);

 public:
  void Fixer(int32_t AValeur) {
    AvantModification();
    FValeur = AValeur;
  }
  void RestaurerDepuis(const TObjetTransactionnel& ABackup) override {
    FValeur = static_cast<const TCompteur&>(ABackup).FValeur;
  }
  void AnnulerSansSauvegarde() override { ++FAnnulationsSansSauvegarde; }
  void Initialiser() override { FValeur = 0; }
  int32_t FValeur = 0;
  int32_t FAnnulationsSansSauvegarde = 0;

 protected:
  TObjetTransactionnel* CreerSauvegarde() const override {
    auto* copie = new TCompteur();
    copie->FValeur = FValeur;
    return copie;
  }
};
MK_DEFINIR_CLASSE(TCompteur, TObjetTransactionnel, nullptr)

class TAutreCompteur : public TCompteur {
  MK_CLASSE(TAutreCompteur);
};
MK_DEFINIR_CLASSE(TAutreCompteur, TCompteur, nullptr)

}  // namespace

TEST(ObjetTransactionnel, NiveauxImbriques) {
  TCompteur c;
  c.Fixer(1);
  EXPECT_FALSE(c.EnTransaction());
  c.InitTransaction();
  c.InitTransaction();
  EXPECT_EQ(c.NiveauTransaction(), 2);
  c.Fixer(2);
  // One backup stands for both levels.
  EXPECT_EQ(c.NiveauTransaction(), 2);
  c.InitTransaction();
  c.Fixer(3);
  EXPECT_EQ(c.NiveauTransaction(), 3);
  c.Rollback();
  EXPECT_EQ(c.FValeur, 2);
  c.Commit();
  EXPECT_EQ(c.FValeur, 2);
  EXPECT_TRUE(c.EnTransaction());
  c.Rollback();
  EXPECT_EQ(c.FValeur, 1);
  EXPECT_FALSE(c.EnTransaction());
  c.Rollback();
  EXPECT_EQ(c.FAnnulationsSansSauvegarde, 1);
}

TEST(ObjetTransactionnel, CommitSansChangement) {
  TCompteur c;
  c.InitTransaction();
  c.Commit();
  EXPECT_FALSE(c.EnTransaction());
  c.InitTransaction();
  c.Fixer(5);
  c.Commit();
  EXPECT_EQ(c.FValeur, 5);
  EXPECT_EQ(c.NiveauTransaction(), 0);
}

TEST(ObjetTransactionnel, DestructionEnTransaction) {
  auto* c = new TCompteur();
  c->InitTransaction();
  c->Fixer(1);
  c->InitTransaction();
  c->Fixer(2);
  delete c;
}

TEST(CollectionSingletonsTransactionnels, MemeOperationSurChaqueObjet) {
  TCollectionSingletonsTransactionnels singletons;
  auto* a = new TCompteur();
  auto* b = new TAutreCompteur();
  singletons.Ajouter(a);
  singletons.Ajouter(b);
  EXPECT_EQ(singletons.Get(TCompteur::StaticClass()), a);
  EXPECT_EQ(singletons.Get(TAutreCompteur::StaticClass()), b);
  EXPECT_EQ(singletons.Get(TObjetTransactionnel::StaticClass()), nullptr);
  a->Fixer(1);
  b->Fixer(1);
  singletons.InitTransaction();
  a->Fixer(2);
  b->Fixer(2);
  singletons.Rollback();
  EXPECT_EQ(a->FValeur, 1);
  EXPECT_EQ(b->FValeur, 1);
  singletons.InitTransaction();
  a->Fixer(3);
  singletons.Commit();
  EXPECT_EQ(a->FValeur, 3);
  singletons.Initialiser();
  EXPECT_EQ(a->FValeur, 0);
  auto* remplacant = new TCompteur();
  singletons.Ajouter(remplacant);
  EXPECT_EQ(singletons.Count(), 2);
  EXPECT_EQ(singletons.Get(TCompteur::StaticClass()), remplacant);
}

}  // namespace ObjetTransactionnelTest
