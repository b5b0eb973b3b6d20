// The course rules' test fixture: the course API reaches the product's
// course rules, and the low-level creation makes the courses asked.
#include "services/tests/CoursDirectEssai.h"

namespace CoursDirectEssaiTest {

class CoursDirectEssai : public TCoursDirectEssai {};

TEST_F(CoursDirectEssai, CoursCreesParLaCreationBasNiveau) {
  const uint32_t cours = CreerCours([](TypeCours& C) { C.Duree = 2; });
  const TypeCours lu = LireCours(cours);
  EXPECT_EQ(lu.Duree, 2u);
  EXPECT_EQ(lu.NumeroMatiere, Matiere);
  EXPECT_NE(lu.IdentifiantCours, 0u);
  EXPECT_EQ(NumerosCours(), std::vector<uint32_t>{cours});
  EXPECT_EQ(RelationsDeCours(cours).size(), 0u);
}

}  // namespace CoursDirectEssaiTest
