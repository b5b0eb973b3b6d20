#include "foundation/StockageDonnees.h"

#include <gtest/gtest.h>

#include "foundation/ObjetInterfacable.h"

namespace StockageDonneesTest {

namespace {

TEST(StockageDonnees, StockageInterfacesGardeUneListe) {
  TObject proprietaire;
  TStockageInterfaces stockage(&proprietaire);
  EXPECT_EQ(stockage.Proprietaire(), &proprietaire);
  TInterfaceList* liste = stockage.GetDonnees();
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(stockage.GetDonnees(), liste);
  liste->Add(IPtr<IInterface>(static_cast<IInterface*>(new TObjetInterfacable(true))));
  stockage.Nettoyer();
  EXPECT_EQ(static_cast<TStockageDonnees&>(stockage).GetDonnees(), liste);
  EXPECT_EQ(liste->Count(), 1);
}

}  // namespace

}  // namespace StockageDonneesTest
