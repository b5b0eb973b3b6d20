// The labels of orientation opinions: a label exists once, whatever its case;
// the row record lives beside the council's opinion enumeration.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/forecast/TableTrv_AvisOrientation.h"
#include "tables/forecast/Type_AvisOrientation.h"

namespace TableTrv_AvisOrientationTest {

namespace {

uint32_t Creer(TXiAvisOrientation& ATable, const char16_t* ALibelle) {
  TableTrv_AvisOrientation::TypeAvisOrientation avis;
  ATable.InitialiserArticle(avis);
  avis.Libelle = ALibelle;
  return ATable.Creer(avis);
}

}  // namespace

TEST(TableTrv_AvisOrientation, LibelleUnique) {
  TXiAvisOrientation table;
  const uint32_t favorable = Creer(table, u"Favorable");
  EXPECT_NE(favorable, Creer(table, u"Réservé"));
  EXPECT_THROW(Creer(table, u"FAVORABLE"), EExceptionCreationImpossible);
  TableTrv_AvisOrientation::TypeAvisOrientation avis;
  table.LireArticle(favorable, avis);
  EXPECT_EQ(avis.Libelle, u"Favorable");
  // The enumeration of the same name is another type.
  const TypeAvisOrientation valeur = AVO_Favorable;
  EXPECT_EQ(valeur, 1);
}

}  // namespace TableTrv_AvisOrientationTest
