// The long and short labels of the council's orientation opinions.
#include <gtest/gtest.h>

#include "tables/forecast/Type_AvisOrientation.h"

namespace Type_AvisOrientationTest {

TEST(Type_AvisOrientation, Libelles) {
  const struct {
    TypeAvisOrientation avis;
    const char16_t* libelle;
    const char16_t* court;
  } cas[] = {{AVO_Aucun, u"Avis non rempli", u""},
             {AVO_Favorable, u"Avis favorable", u"Fav"},
             {AVO_Reserve, u"Avis réservé", u"Rés"},
             {AVO_Defavorable, u"Avis défavorable", u"Déf"},
             {AVO_TresFavorable, u"Avis très favorable", u"t.fav"}};
  for (const auto& c : cas) {
    EXPECT_EQ(LibellesAvisOrientation(c.avis), c.libelle) << int(c.avis);
    EXPECT_EQ(LibellesCourtsAvisOrientation(c.avis), c.court) << int(c.avis);
  }
  EXPECT_TRUE(LibellesAvisOrientation(static_cast<TypeAvisOrientation>(5)).empty());
  EXPECT_TRUE(LibellesCourtsAvisOrientation(static_cast<TypeAvisOrientation>(9)).empty());
}

}  // namespace Type_AvisOrientationTest
