// The contracts: the unique code and its finder, and the built-in contract
// with an empty code: found or made as the initial-articles manager does,
// refused to deletion, forgotten when the table is cleared, following the
// table's rollbacks.
#include "tables/structure/TableTrv_Contrat.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/ExceptionsXi.h"

namespace TableTrv_ContratTest {

namespace {

class TableTrv_ContratTest : public ::testing::Test {
 protected:
  uint32_t Creer(const char16_t* ACode, const char16_t* ALabelCourt = u"") {
    TypeContrat contrat;
    FTable->InitialiserArticle(contrat);
    contrat.Code = ACode;
    contrat.LabelCourt = ALabelCourt;
    return FTable->Creer(contrat);
  }
  // What the contracts' initial-articles manager does after a read.
  void TrouverOuCreerContratVide() {
    uint32_t numero = FTable->NumeroContratDeCode(u"");
    if (numero == 0) numero = Creer(u"");
    FTable->SetNumeroContratVide(numero);
  }

  std::unique_ptr<TXiContrat> FTable{new TXiContrat()};
};

TEST_F(TableTrv_ContratTest, CodeUnique) {
  EXPECT_EQ(Creer(u"PUB", u"Public"), 1u);
  EXPECT_EQ(Creer(u"PRI", u"Privé"), 2u);
  EXPECT_THROW(Creer(u"PUB", u"Autre"), EExceptionCreationImpossible);
  EXPECT_THROW(Creer(u"pub", u"Autre"), EExceptionCreationImpossible);
  TypeContrat contrat;
  FTable->LireArticle(2, contrat);
  contrat.Code = u"PUB";
  EXPECT_THROW(FTable->Modifier(2, contrat), EExceptionModificationImpossible);
  EXPECT_EQ(FTable->NbArticles(), 2u);
}

// Index keys compare texts without regard to case: "pub" is the code "PUB".
TEST_F(TableTrv_ContratTest, NumeroContratDeCode) {
  Creer(u"PUB");
  Creer(u"PRI");
  Creer(u"");
  const struct {
    const char16_t* Code;
    uint32_t Numero;
  } kCas[] = {{u"PUB", 1}, {u"PRI", 2}, {u"", 3}, {u"PUBLIC", 0}, {u"PU", 0}, {u"pub", 1}};
  for (const auto& c : kCas) EXPECT_EQ(FTable->NumeroContratDeCode(c.Code), c.Numero) << VersUtf8(c.Code);
}

TEST_F(TableTrv_ContratTest, ContratVideTrouveOuCree) {
  EXPECT_EQ(FTable->NumeroContratVide(), 0u);
  Creer(u"PUB");
  TrouverOuCreerContratVide();
  EXPECT_EQ(FTable->NumeroContratVide(), 2u);
  EXPECT_EQ(FTable->NbArticles(), 2u);
  // A second pass finds it.
  FTable->SetNumeroContratVide(0);
  TrouverOuCreerContratVide();
  EXPECT_EQ(FTable->NumeroContratVide(), 2u);
  EXPECT_EQ(FTable->NbArticles(), 2u);
}

TEST_F(TableTrv_ContratTest, ContratVideNonSupprimable) {
  Creer(u"PUB");
  // No built-in contract yet: every row may go.
  EXPECT_TRUE(FTable->EstSupprimable(1));
  TrouverOuCreerContratVide();
  Creer(u"PRI");
  EXPECT_FALSE(FTable->EstSupprimable(2));
  EXPECT_TRUE(FTable->EstSupprimable(1));
  EXPECT_TRUE(FTable->EstSupprimable(3));
  // Only its deletion is refused.
  EXPECT_TRUE(FTable->EstModifiable(2));
}

TEST_F(TableTrv_ContratTest, ViderOublieLeContratVide) {
  TrouverOuCreerContratVide();
  ASSERT_EQ(FTable->NumeroContratVide(), 1u);
  FTable->Vider();
  EXPECT_EQ(FTable->NumeroContratVide(), 0u);
  EXPECT_EQ(FTable->NbArticles(), 0u);
  Creer(u"PUB");
  EXPECT_TRUE(FTable->EstSupprimable(1));
}

TEST_F(TableTrv_ContratTest, ContratVideSuitLesTransactions) {
  TrouverOuCreerContratVide();
  ASSERT_EQ(FTable->NumeroContratVide(), 1u);

  FTable->DebuterTransaction();
  Creer(u"PUB");
  FTable->SetNumeroContratVide(2);
  FTable->Rollback();
  EXPECT_EQ(FTable->NumeroContratVide(), 1u);
  EXPECT_EQ(FTable->NbArticles(), 1u);

  FTable->DebuterTransaction();
  Creer(u"PUB");
  FTable->SetNumeroContratVide(2);
  FTable->Commit();
  EXPECT_EQ(FTable->NumeroContratVide(), 2u);
}

}  // namespace

}  // namespace TableTrv_ContratTest
