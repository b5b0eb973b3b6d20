// The forecast screen's preferences and the 32-bit image of their hidden
// columns.
#include "tables/settings/Type_PreferencesPrev.h"

#include <gtest/gtest.h>

namespace Type_PreferencesPrevTest {

TEST(PreferencesPrev, ImageDesColonnesMasquees) {
  const struct {
    TypeOptionsColService ensemble;
    uint32_t image;
  } cas[] = {
      {{}, 0},
      {{ColServicePond}, 1},
      {{ColServiceME}, 2},
      {{ColServiceHeuresGEP}, 4},
      {{ColServicePond, ColServiceME, ColServiceHeuresGEP}, 7},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(TMethodesOptionsColService::EnsembleEnCardinal(k.ensemble), k.image);
    EXPECT_TRUE(TMethodesOptionsColService::CardinalEnEnsemble(k.image) == k.ensemble) << k.image;
  }
}

TEST(PreferencesPrev, LOctetBasPrisTelQuel) {
  // Only the low byte counts, and it is kept whole, so that the image sent
  // back is the one received.
  const TypeOptionsColService ensemble = TMethodesOptionsColService::CardinalEnEnsemble(0xABCD0102);
  EXPECT_FALSE(ensemble.Contient(ColServicePond));
  EXPECT_TRUE(ensemble.Contient(ColServiceME));
  EXPECT_EQ(TMethodesOptionsColService::EnsembleEnCardinal(ensemble), 0x02u);
  EXPECT_EQ(TMethodesOptionsColService::EnsembleEnCardinal(TMethodesOptionsColService::CardinalEnEnsemble(0xF9)),
            0xF9u);
}

TEST(PreferencesPrev, Initialiser) {
  TypePreferencesPrev preferences;
  preferences.CalculParClassePrev = true;
  preferences.ColsMasquees = {ColServiceME};
  preferences.DateRecuperation = 46000;
  preferences.Initialiser();
  EXPECT_FALSE(preferences.CalculParClassePrev);
  EXPECT_TRUE(preferences.ColsMasquees.EstVide());
  EXPECT_EQ(preferences.DateRecuperation, 0);
}

}  // namespace Type_PreferencesPrevTest
