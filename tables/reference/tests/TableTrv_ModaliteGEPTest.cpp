// The teaching modalities of the administrative import: the unique code and
// its finder.
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/ExceptionsXi.h"

namespace TableTrv_ModaliteGEPTest {

namespace {

uint32_t CreerModalite(TXiModaliteGEP& ATable, const char16_t* ACode, bool ACoEns) {
  TypeModaliteGEP modalite;
  ATable.InitialiserArticle(modalite);
  modalite.Code = ACode;
  modalite.CoEns = ACoEns;
  return ATable.Creer(modalite);
}

TEST(TableTrv_ModaliteGEP, CodeUniqueEtRecherche) {
  std::unique_ptr<TXiModaliteGEP> table(new TXiModaliteGEP());
  EXPECT_EQ(CreerModalite(*table, u"CG", false), 1u);
  EXPECT_EQ(CreerModalite(*table, u"CO", true), 2u);
  EXPECT_THROW(CreerModalite(*table, u"CG", true), EExceptionCreationImpossible);

  const struct {
    const char16_t* Code;
    uint32_t Numero;
  } kCas[] = {{u"CG", 1}, {u"CO", 2}, {u"C", 0}, {u"CGX", 0}, {u"", 0}};
  for (const auto& c : kCas) EXPECT_EQ(table->GetNumeroModaliteGEP(c.Code), c.Numero) << VersUtf8(c.Code);

  TypeModaliteGEP modalite;
  table->LireArticle(2, modalite);
  EXPECT_TRUE(modalite.CoEns);
  EXPECT_FALSE(modalite.Traite);
}

}  // namespace

}  // namespace TableTrv_ModaliteGEPTest
