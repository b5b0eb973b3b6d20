#include "queries/Requetes_RelationElevePilierDeCompetence.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"

namespace Requetes_RelationElevePilierDeCompetenceTest {

namespace {

TEST(Requetes_RelationElevePilierDeCompetence, DonneSesTables) {
  auto base = NouvelleBaseXiTrvEssai();
  TRequetesRelationElevePilierDeCompetence requetes(
      base->XiRelationElevePilierDeCompetence(), base->XiElementPilierDeCompetence(),
      base->XiRelationEleveElementPilier(), base->XiCompetence(), base->XiSousItem(),
      base->XiRelationEvaluationSousItem(), base->XiRelationEleveCompetence(), base->XiRelationEleveSousItem(),
      base->XiRelationPalierPilierDeCompetence());
  EXPECT_EQ(requetes.RelationsElevePilier(), base->XiRelationElevePilierDeCompetence());
  EXPECT_EQ(requetes.ElementsPilier(), base->XiElementPilierDeCompetence());
  EXPECT_EQ(requetes.RelationsEleveElementPilier(), base->XiRelationEleveElementPilier());
  EXPECT_EQ(requetes.Competences(), base->XiCompetence());
  EXPECT_EQ(requetes.SousItems(), base->XiSousItem());
  EXPECT_EQ(requetes.RelationsEvaluationSousItem(), base->XiRelationEvaluationSousItem());
  EXPECT_EQ(requetes.RelationsEleveCompetence(), base->XiRelationEleveCompetence());
  EXPECT_EQ(requetes.RelationsEleveSousItem(), base->XiRelationEleveSousItem());
  EXPECT_EQ(requetes.RelationsPalierPilier(), base->XiRelationPalierPilierDeCompetence());
}

}  // namespace

}  // namespace Requetes_RelationElevePilierDeCompetenceTest
