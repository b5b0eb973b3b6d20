// The pupil statuses: the long label is unique, the national code may
// repeat; nothing is protected.
#include "tables/people/TableTrv_StatutEleve.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"

namespace TableTrv_StatutEleveTest {

namespace {

uint32_t CreerStatut(TXiStatutEleve& ATable, const char16_t* ALibelleLong, const char16_t* ACodeSconet) {
  TypeStatutEleve statut;
  ATable.InitialiserArticle(statut);
  statut.LibelleLong = ALibelleLong;
  statut.LibelleCourt = ALibelleLong;
  statut.CodeSconet = ACodeSconet;
  return ATable.Creer(statut);
}

TEST(TableTrv_StatutEleve, LibelleLongUniqueCodeSconetRepete) {
  std::unique_ptr<TXiStatutEleve> table(new TXiStatutEleve());
  EXPECT_EQ(CreerStatut(*table, u"Scolaire", u"ST"), 1u);
  EXPECT_EQ(CreerStatut(*table, u"Apprenti", u"AP"), 2u);
  EXPECT_EQ(CreerStatut(*table, u"Stagiaire", u"ST"), 3u);
  EXPECT_THROW(CreerStatut(*table, u"Scolaire", u"XX"), EExceptionCreationImpossible);
  EXPECT_EQ(table->NbArticles(), 3u);

  TDynArray<uint32_t> numeros;
  GetNumerosDeCle(table->FIndexCodeSconet, {u"ST"}, numeros);
  ASSERT_EQ(numeros.Length(), 2);
  EXPECT_EQ(numeros[0], 1u);
  EXPECT_EQ(numeros[1], 3u);
  EXPECT_EQ(NumeroDeCle(table->FIndexLibelleLong, {u"Apprenti"}), 2u);

  for (uint32_t numero = 1; numero <= 3; ++numero) {
    EXPECT_TRUE(table->EstModifiable(numero));
    EXPECT_TRUE(table->EstSupprimable(numero));
  }
  EXPECT_TRUE(table->Supprimer(1));
}

}  // namespace

}  // namespace TableTrv_StatutEleveTest
