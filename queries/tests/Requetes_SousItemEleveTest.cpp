#include "queries/Requetes_SousItemEleve.h"

#include <gtest/gtest.h>

namespace Requetes_SousItemEleveTest {

namespace {

TEST(Requetes_SousItemEleve, CompteursGardes) {
  TRequetesSousItemEleve requetes(nullptr, nullptr, nullptr, nullptr);
  for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(requetes.GetCompteur(i), 0);
  requetes.SetCompteur(0, 5);
  requetes.SetCompteur(11, 7);
  EXPECT_EQ(requetes.GetCompteur(0), 5);
  EXPECT_EQ(requetes.GetCompteur(11), 7);
  // Outside 0 to 11: writing is ignored, reading gives 0.
  requetes.SetCompteur(12, 9);
  requetes.SetCompteur(-1, 9);
  EXPECT_EQ(requetes.GetCompteur(12), 0);
  EXPECT_EQ(requetes.GetCompteur(-1), 0);
  for (int32_t i = 1; i < 11; ++i) EXPECT_EQ(requetes.GetCompteur(i), 0);
}

}  // namespace

}  // namespace Requetes_SousItemEleveTest
