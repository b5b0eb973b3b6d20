// The class constraints: the defaults of a new row, taken from the grid as it
// stands when the row is made, and the table's lack of any key.
#include "tables/structure/TableTrv_ContraintesClasse.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Exceptions.h"
#include "tables/settings/ParametresTrv_Grille.h"

namespace TableTrv_ContraintesClasseTest {

namespace {

class TableTrv_ContraintesClasseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FGrille.Initialiser();
    FTable.reset(new TXiContraintesClasse(&FGrille));
  }
  uint32_t CreerParDefaut() {
    TypeContraintesClasse contraintes;
    FTable->InitialiserArticle(contraintes);
    return FTable->Creer(contraintes);
  }
  TypeContraintesClasse Lire(uint32_t ANumero) {
    TypeContraintesClasse contraintes;
    FTable->LireArticle(ANumero, contraintes);
    return contraintes;
  }

  TParametresGrille FGrille;
  std::unique_ptr<TXiContraintesClasse> FTable;
};

TEST_F(TableTrv_ContraintesClasseTest, ValeursParDefaut) {
  TypeContraintesClasse c;
  c.Ident = 5;
  c.TravailEnDemiJournee = true;
  c.MaxHeuresParJour = 7;
  c.MaxHeuresMatin = 4;
  c.MaxHeuresApresMidi = 3;
  c.JoursEcourtesAuPlusTotGarantis = 1;
  c.JoursEcourtesAuPlusTardGarantis = 2;
  FTable->InitialiserArticle(c);
  EXPECT_EQ(c.Ident, 0u);
  EXPECT_FALSE(c.TravailEnDemiJournee);
  EXPECT_EQ(c.MaxHeuresParJour, 0u);
  EXPECT_EQ(c.MaxHeuresMatin, 0u);
  EXPECT_EQ(c.MaxHeuresApresMidi, 0u);
  EXPECT_EQ(c.MaxMatinsTravailles, 8u);
  EXPECT_EQ(c.MaxApresMidisTravailles, 8u);
  EXPECT_EQ(c.JoursEcourtesAuPlusTotGarantis, 0u);
  EXPECT_EQ(c.JoursEcourtesAuPlusTardGarantis, 0u);
  // The country's grid: 2 places per sequence, canteen on the six open days.
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTot, 2u);
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTard, 2u);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(c.JoursConcernesDemiPension), 0x3Fu);
}

TEST_F(TableTrv_ContraintesClasseTest, LaGrilleLueALaCreationDeLaLigne) {
  const uint32_t avant = CreerParDefaut();
  FGrille.SetPlacesParSequence(3);
  FGrille.SetJourConcerneDemiPension(2, false);
  const uint32_t apres = CreerParDefaut();

  EXPECT_EQ(Lire(avant).NombreHeuresEcourteesAuPlusTot, 2u);
  EXPECT_EQ(Lire(avant).NombreHeuresEcourteesAuPlusTard, 2u);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(Lire(avant).JoursConcernesDemiPension), 0x3Fu);
  EXPECT_EQ(Lire(apres).NombreHeuresEcourteesAuPlusTot, 3u);
  EXPECT_EQ(Lire(apres).NombreHeuresEcourteesAuPlusTard, 3u);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(Lire(apres).JoursConcernesDemiPension), 0x3Bu);
  EXPECT_EQ(Lire(apres).MaxMatinsTravailles, 8u);
}

TEST_F(TableTrv_ContraintesClasseTest, LignesIdentiquesAdmises) {
  EXPECT_EQ(CreerParDefaut(), 1u);
  EXPECT_EQ(CreerParDefaut(), 2u);
  EXPECT_NE(Lire(1).Ident, Lire(2).Ident);
  // Every row may be deleted.
  EXPECT_TRUE(FTable->EstSupprimable(1));
  EXPECT_TRUE(FTable->EstModifiable(2));
}

TEST(TableTrv_ContraintesClasse, SansGrilleRefusee) {
  EXPECT_THROW(TXiContraintesClasse table(nullptr), EAssertionFailed);
}

}  // namespace

}  // namespace TableTrv_ContraintesClasseTest
