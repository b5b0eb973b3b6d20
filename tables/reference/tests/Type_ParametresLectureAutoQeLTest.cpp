// The warnings set of the timetable reading as its two-byte image.
#include "tables/settings/Type_ParametresLectureAutoQeL.h"

#include <gtest/gtest.h>

namespace Type_ParametresLectureAutoQeLTest {

TEST(Type_ParametresLectureAutoQeL, ImageDesMessagesDAlerte) {
  using M = TMethodesEnsembleMessagesDAlerteImportAutoQel;
  const TypeEnsembleMessagesDAlerte ensemble{MessageIA_NbrProf, MessageIA_PasDeDBF, MessageIA_PremierJourSemaine};
  EXPECT_EQ(M::EnsembleEnCardinal(ensemble), 0x2101u);
  EXPECT_EQ(M::EnsembleEnCardinal(TypeEnsembleMessagesDAlerte()), 0u);
  // Back, bits above 13 dropped.
  const TypeEnsembleMessagesDAlerte relu = M::CardinalEnEnsemble(0xFFFF2101u);
  EXPECT_TRUE(relu == ensemble);
  EXPECT_EQ(M::EnsembleEnCardinal(M::CardinalEnEnsemble(0xFFFFFFFFu)), 0x3FFFu);
}

}  // namespace Type_ParametresLectureAutoQeLTest
