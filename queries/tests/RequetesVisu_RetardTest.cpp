// Date and duration texts of latenesses.
#include "queries/RequetesVisu_Retard.h"

#include <gtest/gtest.h>

#include "queries/tests/VieScolaireEssai.h"

namespace RequetesVisu_RetardTest {

namespace {

TEST(RequetesVisu_Retard, DateEtDuree) {
  TDossierVieScolaireEssai essai;
  TRequetesVisuRetard& visu = *essai.VisuRetard;
  const uint32_t eleve = essai.CreerEleve();
  const uint32_t sansDuree = essai.CreerRetard(eleve, essai.Place(EncodeDate(2025, 9, 3), 7));
  const uint32_t cinq = essai.CreerRetard(eleve, essai.Place(EncodeDate(2025, 10, 13), 0), 5);
  EXPECT_EQ(visu.DateRetard(sansDuree, false), u"03/09/2025");
  EXPECT_EQ(visu.DateRetard(sansDuree, true), u"mer. 03/09/2025");
  EXPECT_EQ(visu.DateRetard(cinq, true), u"lun. 13/10/2025");
  EXPECT_EQ(visu.DureeRetard(sansDuree), u"-");
  EXPECT_EQ(visu.DureeRetard(cinq), u"5 min");
  EXPECT_EQ(visu.DateRetard(99, true), u"");
  EXPECT_EQ(visu.DureeRetard(99), u"");
}

}  // namespace

}  // namespace RequetesVisu_RetardTest
