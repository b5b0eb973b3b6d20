// The kinship links, professions and situations: three tables of one shape
// (unique full labels, repeatable SCONET codes, cleared new rows), checked by
// the same cases.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_Situation.h"

namespace TableTrv_LibellesSconetTest {

namespace {

template <class TTable, class TLigne>
uint32_t Creer(TTable& ATable, const char16_t* ALibelleLong, const char16_t* ACodeSconet) {
  TLigne ligne;
  ATable.InitialiserArticle(ligne);
  ligne.LibelleLong = ALibelleLong;
  ligne.LibelleCourt = ALibelleLong;
  ligne.CodeSconet = ACodeSconet;
  return ATable.Creer(ligne);
}

template <class TTable, class TLigne>
void VerifierLibelleUniqueCodeRepetable() {
  TTable table;
  const uint32_t premier = Creer<TTable, TLigne>(table, u"Premier", u"10");
  const uint32_t second = Creer<TTable, TLigne>(table, u"Second", u"10");
  EXPECT_THROW((Creer<TTable, TLigne>(table, u"PREMIER", u"11")), EExceptionCreationImpossible);
  EXPECT_EQ(table.NbArticles(), 2);
  EXPECT_EQ(NbArticlesDeCle(table.FIndexCodeSconet, {u"10"}), 2);
  EXPECT_EQ(NumeroDeCle(table.FIndexLibelleLong, {u"Second"}), second);
  EXPECT_EQ(NumeroDeCle(table.FIndexLibelleLong, {u"Premier"}), premier);
}

template <class TTable, class TLigne>
void VerifierNouvelleLigneVide() {
  TTable table;
  TLigne ligne;
  ligne.Ident = 5;
  ligne.LibelleLong = ligne.LibelleCourt = ligne.CodeSconet = u"x";
  table.InitialiserArticle(ligne);
  EXPECT_EQ(ligne.Ident, 0u);
  EXPECT_TRUE(ligne.LibelleLong.empty());
  EXPECT_TRUE(ligne.LibelleCourt.empty());
  EXPECT_TRUE(ligne.CodeSconet.empty());
}

}  // namespace

TEST(TableTrv_LienParente, LibelleUniqueCodeRepetable) {
  VerifierLibelleUniqueCodeRepetable<TXiLienParente, TypeLienParente>();
}
TEST(TableTrv_LienParente, NouvelleLigneVide) { VerifierNouvelleLigneVide<TXiLienParente, TypeLienParente>(); }

TEST(TableTrv_Profession, LibelleUniqueCodeRepetable) {
  VerifierLibelleUniqueCodeRepetable<TXiProfession, TypeProfession>();
}
TEST(TableTrv_Profession, NouvelleLigneVide) { VerifierNouvelleLigneVide<TXiProfession, TypeProfession>(); }

TEST(TableTrv_Situation, LibelleUniqueCodeRepetable) {
  VerifierLibelleUniqueCodeRepetable<TXiSituation, TypeSituation>();
}
TEST(TableTrv_Situation, NouvelleLigneVide) { VerifierNouvelleLigneVide<TXiSituation, TypeSituation>(); }

}  // namespace TableTrv_LibellesSconetTest
