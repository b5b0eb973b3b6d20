// The fixed labels of the optimiser's layout preferences.
#include "tables/timetable/Type_PrefOptimAmenagement.h"

#include <gtest/gtest.h>

namespace Type_PrefOptimAmenagementTest {

TEST(Type_PrefOptimAmenagement, Libelles) {
  EXPECT_EQ(LibellePrefAmenagementOptim(paoAucune), u"Aucune");
  EXPECT_EQ(LibellePrefAmenagementOptim(paoMatin), u"Finir tôt");
  EXPECT_EQ(LibellePrefAmenagementOptim(paoAprem), u"Commencer tard");
  EXPECT_EQ(LibellePrefAmenagementOptim(paoRepartir), u"Equilibrer les journées");
  EXPECT_EQ(LibellePrefAmenagementOptim(paoCondenser), u"Regrouper les journées");
  EXPECT_EQ(LibellePrefAmenagementOptim(static_cast<TypePrefAmenagementOptim>(5)), u"");
}

}  // namespace Type_PrefOptimAmenagementTest
