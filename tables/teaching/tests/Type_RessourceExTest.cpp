// The extended kinds of resource and the dates per week.
#include "tables/types/Type_RessourceEx.h"

#include <gtest/gtest.h>

namespace Type_RessourceExTest {

TEST(Type_RessourceEx, ValeursEtDatesParSemaine) {
  EXPECT_EQ(static_cast<int>(InvalideEx), 8);
  EXPECT_EQ(static_cast<int>(PersonnelEx), 7);
  EXPECT_EQ(Chaine(TypeInfo_TypeGenreRessourceEx.NomsValeurs[6]), u"ResponsableEx");
  EXPECT_EQ(TypeInfo_TypeDatesParSemaine.Taille, 416);
  TypeDatesParSemaine dates{};
  for (TDateTime date : dates) EXPECT_EQ(date, 0.0);
}

}  // namespace Type_RessourceExTest
