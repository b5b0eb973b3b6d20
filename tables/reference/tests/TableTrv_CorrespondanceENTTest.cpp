// The logins and workspace identifiers: one row per kind, login and
// identifier; logins compare by their text, whatever their scrambled bytes.
#include "tables/people/TableTrv_CorrespondanceENT.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"

namespace TableTrv_CorrespondanceENTTest {

namespace {

uint32_t Creer(TXiCorrespondanceENT& ATable, TypeGenreRessourceCorrespondanceENT AGenre, const char16_t* ALogin,
               const char16_t* AIdentENT) {
  TypeCorrespondanceENT correspondance;
  ATable.InitialiserArticle(correspondance);
  correspondance.GenreRessource = AGenre;
  correspondance.IdentVIRAMEL.SetLogin(ALogin);
  correspondance.IdentENT = AIdentENT;
  return ATable.Creer(correspondance);
}

}  // namespace

TEST(TableTrv_CorrespondanceENT, UneLigneParGenreLoginEtIdentifiant) {
  TXiCorrespondanceENT table;
  table.DeclarerReferences();
  const uint32_t a = Creer(table, GRCE_Eleve, u"jdupont", u"ENT-1");
  EXPECT_NE(a, 0u);
  // The same login scrambled anew is the same login.
  EXPECT_THROW(Creer(table, GRCE_Eleve, u"JDUPONT", u"ENT-1"), EExceptionCreationImpossible);
  EXPECT_NE(Creer(table, GRCE_Responsable, u"jdupont", u"ENT-1"), 0u);
  EXPECT_NE(Creer(table, GRCE_Eleve, u"jdupont", u"ENT-2"), 0u);
  EXPECT_EQ(table.NbArticles(), 3);
  TypeCorrespondanceENT lue;
  table.LireArticle(a, lue);
  EXPECT_EQ(lue.IdentVIRAMEL.GetLogin(), u"JDUPONT");
}

}  // namespace TableTrv_CorrespondanceENTTest
