// The exit regimes: the unique code and its finder, and the reserved empty
// regime: found or made as the initial-articles manager does, refused to
// modification and deletion, forgotten when the table is cleared, following
// the table's rollbacks.
#include "tables/people/TableTrv_RegimeSortie.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/ExceptionsXi.h"

namespace TableTrv_RegimeSortieTest {

namespace {

class TableTrv_RegimeSortieTest : public ::testing::Test {
 protected:
  uint32_t Creer(const char16_t* ACode, const char16_t* ADescription = u"") {
    TypeRegimeSortie regime;
    FTable->InitialiserArticle(regime);
    regime.Code = ACode;
    regime.Description = ADescription;
    return FTable->Creer(regime);
  }
  // What the exit regimes' initial-articles manager does after a read.
  void TrouverOuCreerRegimeVide() {
    uint32_t numero = FTable->NumeroRegimeSortieDeCode(u"");
    if (numero == 0) numero = Creer(u"");
    FTable->SetNumeroRegimeSortieVide(numero);
  }

  std::unique_ptr<TXiRegimeSortie> FTable{new TXiRegimeSortie()};
};

TEST_F(TableTrv_RegimeSortieTest, CodeUnique) {
  EXPECT_EQ(Creer(u"LIB", u"Sortie libre"), 1u);
  EXPECT_EQ(Creer(u"AUT", u"Sortie autorisée"), 2u);
  EXPECT_THROW(Creer(u"LIB", u"Autre"), EExceptionCreationImpossible);
  TypeRegimeSortie regime;
  FTable->LireArticle(2, regime);
  regime.Code = u"LIB";
  EXPECT_THROW(FTable->Modifier(2, regime), EExceptionModificationImpossible);
  EXPECT_EQ(FTable->NbArticles(), 2u);
}

TEST_F(TableTrv_RegimeSortieTest, NumeroDeCode) {
  Creer(u"LIB");
  Creer(u"AUT");
  Creer(u"");
  const struct {
    const char16_t* Code;
    uint32_t Numero;
  } kCas[] = {{u"LIB", 1}, {u"AUT", 2}, {u"", 3}, {u"LIBRE", 0}, {u"LI", 0}};
  for (const auto& c : kCas) EXPECT_EQ(FTable->NumeroRegimeSortieDeCode(c.Code), c.Numero) << VersUtf8(c.Code);
  // The typed lookup of the code index, as the manager may use it.
  TypeRegimeSortie cle;
  FTable->InitialiserArticle(cle);
  EXPECT_EQ(FTable->FIndexCode->NumeroPremierEgal(cle, 1), 3u);
}

TEST_F(TableTrv_RegimeSortieTest, RegimeVideTrouveOuCree) {
  EXPECT_EQ(FTable->NumeroRegimeSortieVide(), 0u);
  Creer(u"LIB");
  TrouverOuCreerRegimeVide();
  EXPECT_EQ(FTable->NumeroRegimeSortieVide(), 2u);
  FTable->SetNumeroRegimeSortieVide(0);
  TrouverOuCreerRegimeVide();
  EXPECT_EQ(FTable->NumeroRegimeSortieVide(), 2u);
  EXPECT_EQ(FTable->NbArticles(), 2u);
}

TEST_F(TableTrv_RegimeSortieTest, RegimeVideProtege) {
  Creer(u"LIB");
  Creer(u"");
  // Not reserved yet: every row may change and go.
  for (uint32_t numero : {1u, 2u}) {
    EXPECT_TRUE(FTable->EstModifiable(numero));
    EXPECT_TRUE(FTable->EstSupprimable(numero));
  }
  TrouverOuCreerRegimeVide();
  EXPECT_FALSE(FTable->EstModifiable(2));
  EXPECT_FALSE(FTable->EstSupprimable(2));
  EXPECT_TRUE(FTable->EstModifiable(1));
  EXPECT_TRUE(FTable->EstSupprimable(1));
}

TEST_F(TableTrv_RegimeSortieTest, ViderOublieLeRegimeVide) {
  TrouverOuCreerRegimeVide();
  ASSERT_EQ(FTable->NumeroRegimeSortieVide(), 1u);
  FTable->Vider();
  EXPECT_EQ(FTable->NumeroRegimeSortieVide(), 0u);
  EXPECT_EQ(FTable->NbArticles(), 0u);
  Creer(u"");
  EXPECT_TRUE(FTable->EstModifiable(1));
  EXPECT_TRUE(FTable->EstSupprimable(1));
}

TEST_F(TableTrv_RegimeSortieTest, RegimeVideSuitLesTransactions) {
  TrouverOuCreerRegimeVide();
  ASSERT_EQ(FTable->NumeroRegimeSortieVide(), 1u);

  FTable->DebuterTransaction();
  Creer(u"LIB");
  FTable->SetNumeroRegimeSortieVide(2);
  FTable->Rollback();
  EXPECT_EQ(FTable->NumeroRegimeSortieVide(), 1u);
  EXPECT_EQ(FTable->NbArticles(), 1u);

  FTable->DebuterTransaction();
  Creer(u"LIB");
  FTable->SetNumeroRegimeSortieVide(2);
  FTable->Commit();
  EXPECT_EQ(FTable->NumeroRegimeSortieVide(), 2u);
}

}  // namespace

}  // namespace TableTrv_RegimeSortieTest
