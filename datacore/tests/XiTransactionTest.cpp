// Nested, lazily materialised transactions of the in-memory tables.
#include <gtest/gtest.h>

#include "datacore/Xi.h"
#include "datacore/tests/HookEssai.h"
#include "datacore/tests/TablesEssai.h"

namespace XiTransactionTest {

namespace {

TypeNoteT Note(int32_t AValeur) { return TypeNoteT{AValeur, 0}; }

// Articles 1 to ANombre holding 10, 20, ...
void Remplir(TXiT<TypeNoteT>& AXi, int32_t ANombre) {
  for (int32_t i = 1; i <= ANombre; ++i) AXi.CreerArticle(Note(10 * i));
}

int32_t Valeur(const TXiT<TypeNoteT>& AXi, uint32_t ANumero) { return AXi.GetArticle(ANumero, 1)->Contenu.Valeur; }

}  // namespace

TEST(XiTransaction, DebutSansChangementNeMaterialiseRien) {
  TXiT<TypeNoteT> xi;
  auto* h = new THookEssai(&xi);
  xi.DebuterTransaction()->DebuterTransaction();
  EXPECT_TRUE(xi.EnTransaction());
  EXPECT_EQ(xi.NbTransactionsEnAttente(), 2u);
  EXPECT_EQ(xi.TransactionCourante(), nullptr);
  xi.Commit();
  xi.Rollback();
  EXPECT_FALSE(xi.EnTransaction());
  EXPECT_EQ(h->FJournal, "");
}

TEST(XiTransaction, DeuxDebutsUneCreationDeuxCommits) {
  TXiT<TypeNoteT> xi;
  auto* h = new THookEssai(&xi);
  xi.DebuterTransaction();
  xi.DebuterTransaction();
  const uint32_t numero = xi.CreerArticle(Note(1));
  ASSERT_NE(xi.TransactionCourante(), nullptr);
  EXPECT_EQ(xi.TransactionCourante()->FNiveau, 4);
  EXPECT_EQ(xi.NbTransactionsEnAttente(), 0u);
  EXPECT_EQ(xi.TransactionCourante()->FSnapshot->FNbTransactionsEnAttente, 1u);
  EXPECT_EQ(xi.GetArticle(numero, 1)->FTransaction, 5);
  xi.Commit();
  EXPECT_NE(xi.TransactionCourante(), nullptr);
  xi.Commit();
  EXPECT_EQ(xi.TransactionCourante(), nullptr);
  EXPECT_FALSE(xi.EnTransaction());
  EXPECT_EQ(xi.GetArticle(numero, 1)->FTransaction, -2);
  EXPECT_EQ(h->FJournal, "h:AvC1 h:DT h:ApC1 h:CT ");
  EXPECT_EQ(EtatXi(xi), "articles=[1] libres=[]");
}

TEST(XiTransaction, DeuxDebutsUneCreationRollbackLaisseUnNiveauEnAttente) {
  TXiT<TypeNoteT> xi;
  auto* h = new THookEssai(&xi);
  Remplir(xi, 3);
  xi.Supprimer(2);
  h->FEtat = 1;
  xi.DebuterTransaction();
  xi.DebuterTransaction();
  EXPECT_EQ(xi.CreerArticle(Note(99)), 2u);
  h->FEtat = 2;
  EXPECT_EQ(EtatXi(xi), "articles=[1, 2, 3] libres=[]");
  xi.Rollback();
  EXPECT_EQ(EtatXi(xi), "articles=[1, 3] libres=[2]");
  EXPECT_EQ(xi.NbArticles(), 2u);
  EXPECT_EQ(h->FEtat, 1);
  EXPECT_EQ(xi.TransactionCourante(), nullptr);
  EXPECT_EQ(xi.NbTransactionsEnAttente(), 1u);
  EXPECT_TRUE(xi.EnTransaction());
  xi.Rollback();
  EXPECT_FALSE(xi.EnTransaction());
  EXPECT_EQ(xi.CreerArticle(Note(5)), 2u);
}

TEST(XiTransaction, ModificationsImbriquees) {
  TXiT<TypeNoteT> xi;
  Remplir(xi, 5);
  xi.DebuterTransaction();
  xi.ModifierArticle(5, Note(51));
  EXPECT_EQ(xi.GetArticle(5, 1)->FTransaction, 6);
  ASSERT_EQ(xi.TransactionCourante()->FBackups.size(), 1u);
  // A second change in the same level takes no second backup.
  xi.ModifierArticle(5, Note(52));
  EXPECT_EQ(xi.TransactionCourante()->FBackups.size(), 1u);
  xi.DebuterTransaction();
  xi.ModifierArticle(5, Note(53));
  EXPECT_EQ(xi.TransactionCourante()->FNiveau, 8);
  EXPECT_EQ(xi.GetArticle(5, 1)->FTransaction, 10);
  xi.Rollback();
  EXPECT_EQ(Valeur(xi, 5), 52);
  EXPECT_EQ(xi.GetArticle(5, 1)->FTransaction, 6);
  xi.Rollback();
  EXPECT_EQ(Valeur(xi, 5), 50);
  EXPECT_EQ(xi.GetArticle(5, 1)->FTransaction, 0);
}

TEST(XiTransaction, CommitInterneConfieLesSauvegardesAuNiveauEnglobant) {
  TXiT<TypeNoteT> xi;
  Remplir(xi, 3);
  xi.DebuterTransaction();
  xi.ModifierArticle(1, Note(11));
  xi.DebuterTransaction();
  xi.ModifierArticle(1, Note(12));
  xi.ModifierArticle(2, Note(21));
  xi.Supprimer(3);
  xi.Commit();
  // Article 1 was already backed up in the outer level; article 2's backup
  // moves there.
  EXPECT_EQ(xi.TransactionCourante()->FBackups.size(), 2u);
  EXPECT_EQ(xi.GetArticle(2, 1)->FTransaction, 6);
  EXPECT_EQ(xi.TransactionCourante()->FSupprimes.size(), 1u);
  xi.Rollback();
  EXPECT_EQ(Valeur(xi, 1), 10);
  EXPECT_EQ(Valeur(xi, 2), 20);
  EXPECT_EQ(Valeur(xi, 3), 30);
  EXPECT_EQ(EtatXi(xi), "articles=[1, 2, 3] libres=[]");
}

TEST(XiTransaction, SuppressionPuisRollbackRendLeMemeArticle) {
  TXiT<TypeNoteT> xi;
  Remplir(xi, 4);
  const TArticle<TypeNoteT>* adresse = xi.GetArticle(3, 1);
  xi.DebuterTransaction();
  xi.Supprimer(3);
  EXPECT_EQ(EtatXi(xi), "articles=[1, 2, 4] libres=[3]");
  xi.Rollback();
  EXPECT_EQ(EtatXi(xi), "articles=[1, 2, 3, 4] libres=[]");
  EXPECT_EQ(xi.GetArticle(3, 1), adresse);
  EXPECT_EQ(adresse->FNumero, 3u);
  EXPECT_EQ(adresse->Contenu.Valeur, 30);
}

TEST(XiTransaction, CreationPuisSuppressionDansLeMemeNiveau) {
  TXiT<TypeNoteT> xi;
  Remplir(xi, 6);
  xi.DebuterTransaction();
  EXPECT_EQ(xi.CreerArticle(Note(70)), 7u);
  EXPECT_EQ(xi.TransactionCourante()->FCrees.size(), 1u);
  xi.Supprimer(7);
  EXPECT_TRUE(xi.TransactionCourante()->FCrees.empty());
  EXPECT_TRUE(xi.TransactionCourante()->FSupprimes.empty());
  xi.Commit();
  EXPECT_EQ(EtatXi(xi), "articles=[1, 2, 3, 4, 5, 6] libres=[]");
  EXPECT_EQ(xi.CreerArticle(Note(71)), 7u);
}

TEST(XiTransaction, ViderPuisRollback) {
  TXiT<TypeNoteT> xi;
  auto* h = new THookEssai(&xi);
  Remplir(xi, 5);
  xi.Supprimer(2);
  xi.DebuterTransaction();
  xi.CreerArticle(Note(99));
  xi.Vider();
  EXPECT_EQ(EtatXi(xi), "articles=[] libres=[]");
  xi.CreerArticle(Note(1));
  xi.Rollback();
  EXPECT_EQ(EtatXi(xi), "articles=[1, 3, 4, 5] libres=[2]");
  EXPECT_EQ(xi.NbArticles(), 4u);
  EXPECT_EQ(Valeur(xi, 4), 40);
  EXPECT_NE(h->FJournal.find("h:V h:AvC1 h:ApC1 h:RT "), std::string::npos);
}

TEST(XiTransaction, ViderPuisCommit) {
  TXiT<TypeNoteT> xi;
  Remplir(xi, 3);
  xi.DebuterTransaction();
  xi.ModifierArticle(2, Note(22));
  xi.Vider();
  xi.CreerArticle(Note(1));
  xi.Commit();
  EXPECT_EQ(EtatXi(xi), "articles=[1] libres=[]");
  EXPECT_EQ(Valeur(xi, 1), 1);
  EXPECT_EQ(xi.GetArticle(1, 1)->FTransaction, -2);
}

TEST(XiTransaction, SuppressionDArticleCreeDansLeNiveauEnglobant) {
  TXiT<TypeNoteT> xi;
  xi.DebuterTransaction();
  xi.CreerArticle(Note(1));
  xi.CreerArticle(Note(2));
  xi.DebuterTransaction();
  xi.Supprimer(1);
  EXPECT_EQ(xi.TransactionCourante()->FSupprimes.size(), 1u);
  xi.Commit();
  // Freed when the inner level commits: the outer level no longer lists it.
  EXPECT_EQ(xi.TransactionCourante()->FCrees.size(), 1u);
  EXPECT_TRUE(xi.TransactionCourante()->FSupprimes.empty());
  xi.Rollback();
  EXPECT_EQ(EtatXi(xi), "articles=[] libres=[]");
}

TEST(XiTransaction, LesHooksSuiventLesNiveaux) {
  TXiT<TypeNoteT> xi;
  auto* h = new THookEssai(&xi);
  h->FEtat = 1;
  xi.DebuterTransaction();
  xi.CreerArticle(Note(1));
  h->FEtat = 2;
  xi.DebuterTransaction();
  xi.CreerArticle(Note(2));
  h->FEtat = 3;
  xi.Rollback();
  EXPECT_EQ(h->FEtat, 2);
  xi.Commit();
  EXPECT_EQ(h->FEtat, 2);
  EXPECT_EQ(h->FJournal, "h:AvC1 h:DT h:ApC1 h:AvC2 h:DT h:ApC2 h:RT h:CT ");
}

TEST(XiTransaction, HookRetireEnCoursDeTransaction) {
  TXiT<TypeNoteT> xi;
  auto* h = new THookEssai(&xi);
  xi.DebuterTransaction();
  xi.CreerArticle(Note(1));
  xi.RetirerHook(h);
  delete h;
  xi.Rollback();
  EXPECT_EQ(xi.NbArticles(), 0u);
}

TEST(XiTransaction, ValidationSansTransactionRefusee) {
  TXiClasseT classes;
  try {
    classes.Commit();
    FAIL();
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(Utf8(e.Message()), "Aucune transaction ouverte sur la table TXiClasseT");
  }
  EXPECT_THROW(classes.Rollback(), EInvalidOperation);
}

TEST(XiTransaction, DestructionAnnuleLesNiveauxOuverts) {
  auto* xi = new TXiC<TypeClasseT>();
  xi->CreerArticle(TypeClasseT{0, u"une classe au nom assez long pour allouer", 1});
  xi->DebuterTransaction();
  xi->ModifierArticle(1, TypeClasseT{0, u"un autre nom assez long pour allouer aussi", 2});
  xi->CreerArticle(TypeClasseT{0, u"une classe creee dans la transaction ouverte", 3});
  xi->DebuterTransaction();
  xi->Supprimer(1);
  delete xi;
}

}  // namespace XiTransactionTest
