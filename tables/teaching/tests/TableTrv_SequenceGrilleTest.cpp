// The names of the grid's sequences: no key of their own, display flags per
// destination.
#include <gtest/gtest.h>

#include "tables/timetable/TableTrv_SequenceGrille.h"

namespace TableTrv_SequenceGrilleTest {

TEST(TableTrv_SequenceGrille, NomsEtAffichage) {
  TXiSequenceGrille table;
  TypeSequenceGrille sequence;
  sequence.Nom = u"x";
  sequence.AffichageSequence[PourEcran] = true;
  table.InitialiserArticle(sequence);
  EXPECT_TRUE(sequence.Nom.empty());
  EXPECT_FALSE(sequence.AffichageSequence[PourEcran]);
  EXPECT_FALSE(sequence.AffichageSequence[PourImpression]);
  sequence.Nom = u"Matin";
  sequence.AffichageSequence[PourImpression] = true;
  const uint32_t premier = table.Creer(sequence);
  // The same name twice is accepted: the table has no key of its own.
  const uint32_t second = table.Creer(sequence);
  EXPECT_NE(premier, second);
  TypeSequenceGrille lu;
  table.LireArticle(second, lu);
  EXPECT_EQ(lu.Nom, u"Matin");
  EXPECT_FALSE(lu.AffichageSequence[PourEcran]);
  EXPECT_TRUE(lu.AffichageSequence[PourImpression]);
}

}  // namespace TableTrv_SequenceGrilleTest
