#include "queries/Requetes_StructuresGEP.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"

namespace Requetes_StructuresGEPTest {

namespace {

TEST(Requetes_StructuresGEP, DonneSesTables) {
  auto base = NouvelleBaseXiTrvEssai();
  TRequetesStructuresGEP requetes(base->XiDivisionGEP(), base->XiRelationGroupeDivisionGEP(),
                                  base->XiRelationGroupeEleveGEP(), base->XiEleveGEP());
  EXPECT_EQ(requetes.DivisionsGEP(), base->XiDivisionGEP());
  EXPECT_EQ(requetes.RelationsGroupeDivisionGEP(), base->XiRelationGroupeDivisionGEP());
  EXPECT_EQ(requetes.RelationsGroupeEleveGEP(), base->XiRelationGroupeEleveGEP());
  EXPECT_EQ(requetes.ElevesGEP(), base->XiEleveGEP());
}

}  // namespace

}  // namespace Requetes_StructuresGEPTest
