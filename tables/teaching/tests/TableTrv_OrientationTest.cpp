// The orientations: a label exists once, whatever its case.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/teaching/tests/OrientationsEssai.h"

namespace TableTrv_OrientationTest {

TEST(TableTrv_Orientation, LibelleUniqueEtRecherche) {
  TOrientationsEssai essai;
  const uint32_t seconde = essai.CreerOrientation(u"2nde GT", CycleLong);
  const uint32_t cap = essai.CreerOrientation(u"CAP", CycleCourt);
  EXPECT_THROW(essai.CreerOrientation(u"cap"), EExceptionCreationImpossible);
  EXPECT_EQ(essai.Orientations->NumeroDeLibelle(u"2NDE gt"), seconde);
  EXPECT_EQ(essai.Orientations->NumeroDeLibelle(u"CAP"), cap);
  EXPECT_EQ(essai.Orientations->NumeroDeLibelle(u"BTS"), 0u);
  TypeOrientation orientation;
  essai.Orientations->LireArticle(cap, orientation);
  EXPECT_EQ(orientation.Cycle, CycleCourt);
  essai.Orientations->InitialiserArticle(orientation);
  EXPECT_EQ(orientation.Cycle, CycleIndetermine);
  EXPECT_TRUE(orientation.Libelle.empty());
}

}  // namespace TableTrv_OrientationTest
