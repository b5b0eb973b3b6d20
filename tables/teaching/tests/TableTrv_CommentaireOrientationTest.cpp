// The labels of orientation comments: a label exists once, whatever its case.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_CommentaireOrientation.h"

namespace TableTrv_CommentaireOrientationTest {

namespace {

uint32_t Creer(TXiCommentaireOrientation& ATable, const char16_t* ALibelle) {
  return CreerArticleAvec(ATable, &TypeCommentaireOrientation::Libelle, ALibelle);
}

}  // namespace

TEST(TableTrv_CommentaireOrientation, LibelleUnique) {
  TXiCommentaireOrientation table;
  EXPECT_NE(Creer(table, u"Projet cohérent"), Creer(table, u"Projet à préciser"));
  EXPECT_THROW(Creer(table, u"projet cohérent"), EExceptionCreationImpossible);
  EXPECT_EQ(table.NbArticles(), 2u);
}

}  // namespace TableTrv_CommentaireOrientationTest
