// The origins of the course labels and the set of the built-in ones.
#include "tables/timetable/Type_EtiquetteCours.h"

#include <gtest/gtest.h>

namespace Type_EtiquetteCoursTest {

TEST(Type_EtiquetteCours, OriginesPredefinies) {
  EXPECT_EQ(static_cast<int>(OCEC_Pre_ChangementSalle), cNombreOriginesEtiquetteCours - 1);
  EXPECT_EQ(static_cast<int>(OCEC_Pre_ATraiter), 13);
  EXPECT_FALSE(OriginesPredefiniesEtiquette.Contient(OCEC_Utilisateur));
  for (int o = 1; o < cNombreOriginesEtiquetteCours; ++o)
    EXPECT_TRUE(OriginesPredefiniesEtiquette.Contient(static_cast<TypeOrigineCreationEtiquetteCours>(o))) << o;
  EXPECT_FALSE(OriginesPredefiniesEtiquette.Contient(static_cast<TypeOrigineCreationEtiquetteCours>(18)));
  EXPECT_EQ(Chaine(TypeInfo_TypeOrigineCreationEtiquetteCours.NomsValeurs[17]), u"OCEC_Pre_ChangementSalle");
}

}  // namespace Type_EtiquetteCoursTest
