// The numbers of reserved rows: set after loading, reset when the table is
// cleared, following the table's transactions or not, one or several slots.
#include "tables/common/NumerosArticlesReserves.h"

#include <gtest/gtest.h>

#include "tables/reference/tests/BaseTrvEssai.h"

namespace NumerosArticlesReservesTest {

namespace {

const TDateTime kDate = EncodeDate(2015, 2, 3);

TEST(NumerosArticlesReserves, ZeroNEstJamaisUneLigneReservee) {
  TBaseTrvEssai base;
  TNumerosArticlesReserves& reserve = *base.Personnes->FNumeroPersonneVide;
  EXPECT_EQ(reserve.NbNumeros(), 1);
  EXPECT_EQ(reserve.Numero(), 0u);
  EXPECT_FALSE(reserve.Est(0));
  reserve.SetNumero(3);
  EXPECT_TRUE(reserve.Est(3));
  EXPECT_FALSE(reserve.Est(2));
}

TEST(NumerosArticlesReserves, SuitLesNiveauxDeTransaction) {
  TBaseTrvEssai base;
  TXiPersonneEssai& p = *base.Personnes;
  p.SetPersonneVide(3);

  p.DebuterTransaction();
  base.CreerPersonne(u"A", u"a", kDate);
  p.SetPersonneVide(5);
  p.DebuterTransaction();
  base.CreerPersonne(u"B", u"b", kDate);
  p.SetPersonneVide(7);
  p.Rollback();
  EXPECT_EQ(p.GetPersonneVide(), 5u);
  p.Rollback();
  EXPECT_EQ(p.GetPersonneVide(), 3u);

  p.DebuterTransaction();
  base.CreerPersonne(u"C", u"c", kDate);
  p.SetPersonneVide(9);
  p.DebuterTransaction();
  base.CreerPersonne(u"D", u"d", kDate);
  p.SetPersonneVide(11);
  p.Commit();
  p.Commit();
  EXPECT_EQ(p.GetPersonneVide(), 11u);
  EXPECT_EQ(p.NbArticles(), 2u);
}

TEST(NumerosArticlesReserves, PlusieursNumerosHorsDesTransactions) {
  TBaseTrvEssai base;
  // A second set of reserved rows on the same table, kept through rollbacks.
  auto* reserves = new TNumerosArticlesReserves(base.Personnes, false, 3);
  EXPECT_EQ(reserves->NbNumeros(), 3);
  reserves->SetNumeroDe(2, 4);
  base.Personnes->DebuterTransaction();
  base.CreerPersonne(u"E", u"e", kDate);
  reserves->SetNumeroDe(0, 6);
  base.Personnes->Rollback();
  EXPECT_EQ(reserves->NumeroDe(0), 6u);
  EXPECT_EQ(reserves->NumeroDe(1), 0u);
  EXPECT_EQ(reserves->NumeroDe(2), 4u);
  EXPECT_TRUE(reserves->Est(4));
  EXPECT_TRUE(reserves->Est(6));
  EXPECT_FALSE(reserves->Est(0));
  EXPECT_THROW(reserves->NumeroDe(3), ERangeError);
  EXPECT_THROW(reserves->SetNumeroDe(-1, 1), ERangeError);

  base.Personnes->Vider();
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(reserves->NumeroDe(i), 0u) << i;
}

TEST(NumerosArticlesReserves, RemisAZeroQuandLaTableEstVidee) {
  TBaseTrvEssai base;
  base.Personnes->SetPersonneVide(base.CreerPersonne(u"", u"", 0));
  base.Personnes->Vider();
  EXPECT_EQ(base.Personnes->GetPersonneVide(), 0u);
}

}  // namespace

}  // namespace NumerosArticlesReservesTest
