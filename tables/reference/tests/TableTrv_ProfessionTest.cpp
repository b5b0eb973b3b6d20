// The professions: unique full labels, repeatable SCONET codes, cleared new rows.
#include "tables/reference/TableTrv_Profession.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/CleIndex.h"

namespace {

uint32_t Creer(TXiProfession& ATable, const char16_t* ALibelleLong, const char16_t* ACodeSconet) {
  TypeProfession ligne;
  ATable.InitialiserArticle(ligne);
  ligne.LibelleLong = ALibelleLong;
  ligne.LibelleCourt = ALibelleLong;
  ligne.CodeSconet = ACodeSconet;
  return ATable.Creer(ligne);
}

}  // namespace

TEST(TableTrv_Profession, LibelleUniqueCodeRepetable) {
  TXiProfession table;
  const uint32_t premier = Creer(table, u"Premier", u"10");
  const uint32_t second = Creer(table, u"Second", u"10");
  EXPECT_THROW(Creer(table, u"PREMIER", u"11"), EExceptionCreationImpossible);
  EXPECT_EQ(table.NbArticles(), 2);
  EXPECT_EQ(NbArticlesDeCle(table.FIndexCodeSconet, {u"10"}), 2);
  EXPECT_EQ(NumeroDeCle(table.FIndexLibelleLong, {u"Second"}), second);
  EXPECT_EQ(NumeroDeCle(table.FIndexLibelleLong, {u"Premier"}), premier);
}

TEST(TableTrv_Profession, NouvelleLigneVide) {
  TXiProfession table;
  TypeProfession ligne;
  ligne.Ident = 5;
  ligne.LibelleLong = ligne.LibelleCourt = ligne.CodeSconet = u"x";
  table.InitialiserArticle(ligne);
  EXPECT_EQ(ligne.Ident, 0u);
  EXPECT_TRUE(ligne.LibelleLong.empty());
  EXPECT_TRUE(ligne.LibelleCourt.empty());
  EXPECT_TRUE(ligne.CodeSconet.empty());
}
