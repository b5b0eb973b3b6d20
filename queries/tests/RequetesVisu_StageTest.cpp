// The display texts of internships: session labels and company functions.
#include "queries/RequetesVisu_Stage.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"

namespace RequetesVisu_StageTest {

namespace {

class RequetesVisu_StageTest : public ::testing::Test {
 protected:
  RequetesVisu_StageTest()
      : FBase(NouvelleBaseXiTrvEssai()),
        FVisu(FBase->XiEntreprise(), FBase->XiFonctionEntreprise(), FBase->XiMaitreDeStage(), FBase->XiSessionDeStage(),
              FBase->XiStage(), nullptr) {}
  std::unique_ptr<TBaseXiTrvEssai> FBase;
  TRequetesVisuStage FVisu;
};

TEST_F(RequetesVisu_StageTest, LibelleDeSessionNumerote) {
  const uint32_t session =
      CreerLigneAvec(*FBase->XiSessionDeStage(), &TypeSessionDeStage::Libelle, Chaine(u"Stage d'observation"));
  const uint32_t stage = CreerLigneAvec(*FBase->XiStage(), &TypeStage::NumeroSessionDeStage, session);
  EXPECT_EQ(FVisu.LibelleSessionDeStage(stage, 1), u"Stage d'observation");
  EXPECT_EQ(FVisu.LibelleSessionDeStage(stage, 0), u"Stage d'observation");
  EXPECT_EQ(FVisu.LibelleSessionDeStage(stage, 2), u"Stage d'observation (2)");
  // A missing internship or session.
  EXPECT_EQ(FVisu.LibelleSessionDeStage(stage + 1, 2), u"");
  const uint32_t orphelin = CreerLigneAvec(*FBase->XiStage(), &TypeStage::NumeroSessionDeStage, session + 5);
  EXPECT_EQ(FVisu.LibelleSessionDeStage(orphelin, 1), u"");
}

TEST_F(RequetesVisu_StageTest, NomDeFonction) {
  const uint32_t fonction =
      CreerLigneAvec(*FBase->XiFonctionEntreprise(), &TypeFonctionEntreprise::Nom, Chaine(u"Chef d'atelier"));
  EXPECT_EQ(FVisu.NomFonctionEntreprise(fonction), u"Chef d'atelier");
  EXPECT_EQ(FVisu.NomFonctionEntreprise(fonction + 1), u"");
}

}  // namespace

}  // namespace RequetesVisu_StageTest
