#include "datacore/JournalRollback.h"

#include <gtest/gtest.h>

namespace JournalRollbackTest {

TEST(JournalRollback, NiveauxEtOperationsChainees) {
  TJournalRollback journal;
  EXPECT_FALSE(journal.Journalise());
  journal.OuvrirNiveau();
  EXPECT_TRUE(journal.Journalise());
  TypeOpRollback* premiere = journal.Ajouter(opDel, 3, 0);
  journal.OuvrirNiveau();
  EXPECT_EQ(journal.FNbTrans, 2);
  EXPECT_EQ(journal.FTransactionCourante->PrevOp, premiere);
  TypeOpRollback* seconde = journal.Ajouter(opSet, 1, 42);
  EXPECT_EQ(seconde->Next, premiere);
  EXPECT_EQ(journal.FOp, seconde);
  journal.FTransactionCourante->FullBackup = seconde;
  EXPECT_FALSE(journal.Journalise());
  journal.RetirerDerniere();
  EXPECT_EQ(journal.FOp, premiere);
  journal.FermerNiveau();
  EXPECT_EQ(journal.FNbTrans, 1);
  EXPECT_TRUE(journal.Journalise());
}

TEST(JournalRollback, EnregistrementsPrisDeBlocsDeTrois) {
  TJournalRollback journal;
  journal.OuvrirNiveau();
  for (int32_t i = 0; i < 4; ++i) journal.Ajouter(opInsert, i, static_cast<uintptr_t>(i));
  EXPECT_EQ(journal.NbElemsAlloues(), 4);
  // Blocks of 3, then 3 + 1 + 1 = 5.
  EXPECT_EQ(journal.DernierBloc()->NbElems, 5);
  EXPECT_EQ(journal.DernierBloc()->BlocPrecedent->NbElems, 3);
}

}  // namespace JournalRollbackTest
