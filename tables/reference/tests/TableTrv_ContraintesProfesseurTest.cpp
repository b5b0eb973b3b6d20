// The teacher constraints: the defaults of a new row come from the grid.
#include "tables/people/TableTrv_ContraintesProfesseur.h"

#include <gtest/gtest.h>

#include "tables/reference/tests/BaseNiveauxEssai.h"

namespace TableTrv_ContraintesProfesseurTest {

namespace {

TEST(TableTrv_ContraintesProfesseur, UneNouvelleLigneSuitLaGrille) {
  TBaseNiveauxEssai base;
  base.Grille->SetPlacesParSequence(2);
  TypeContraintesProfesseur contraintes;
  contraintes.MaxHeuresParJour = 6;
  contraintes.TravailEnDemiJournee = Boolean(true);
  base.ContraintesProfesseur->InitialiserArticle(contraintes);
  EXPECT_EQ(contraintes.NombreHeuresEcourteesAuPlusTot, 2u);
  EXPECT_EQ(contraintes.NombreHeuresEcourteesAuPlusTard, 2u);
  EXPECT_EQ(contraintes.MaxMatinsTravailles, 8u);
  EXPECT_EQ(contraintes.MaxApresMidisTravailles, 8u);
  EXPECT_EQ(contraintes.MaxHeuresParJour, 0u);
  EXPECT_EQ(contraintes.JoursLibresGarantis, 0u);
  EXPECT_FALSE(contraintes.TravailEnDemiJournee);
  EXPECT_FALSE(contraintes.JoursConcernesDemiPension.EstVide());
  EXPECT_TRUE(contraintes.JoursConcernesDemiPension == base.Grille->GetJoursConcernesDemiPension());

  base.Grille->SetPlacesParSequence(4);
  base.Grille->SetJourConcerneDemiPension(2, Boolean(false));
  const TypeJoursSemaine avant = contraintes.JoursConcernesDemiPension;
  base.ContraintesProfesseur->InitialiserArticle(contraintes);
  EXPECT_EQ(contraintes.NombreHeuresEcourteesAuPlusTot, 4u);
  EXPECT_FALSE(contraintes.JoursConcernesDemiPension == avant);
  EXPECT_TRUE(contraintes.JoursConcernesDemiPension == base.Grille->GetJoursConcernesDemiPension());
  EXPECT_EQ(base.ContraintesProfesseur->Creer(contraintes), 1u);
  EXPECT_TRUE(base.ContraintesProfesseur->EstSupprimable(1));
}

}  // namespace

}  // namespace TableTrv_ContraintesProfesseurTest
