#include "tables/common/Type_JoursSemaine.h"

#include <gtest/gtest.h>

namespace Type_JoursSemaineTest {

TEST(Type_JoursSemaine, EnsembleEnCardinal) {
  const struct {
    TypeJoursSemaine ensemble;
    uint32_t image;
  } cas[] = {
      {{}, 0x0u},
      {{0}, 0x1u},
      {{6}, 0x40u},
      {{0, 1, 2, 3, 4, 5}, 0x3Fu},
      {{0, 1, 2, 3, 4, 5, 6}, 0x7Fu},
      {{2, 5}, 0x24u},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(c.ensemble), c.image);
    EXPECT_TRUE(TMethodesJoursSemaine::CardinalEnEnsemble(c.image) == c.ensemble) << c.image;
  }
}

TEST(Type_JoursSemaine, LeMasqueGardeLesBits0A6) {
  const struct {
    uint32_t image;
    uint32_t retour;
  } cas[] = {{0xFFu, 0x7Fu}, {0x80u, 0x0u}, {0x1FFu, 0x7Fu}, {0xFFFFFF01u, 0x1u}};
  for (const auto& c : cas) {
    const TypeJoursSemaine ensemble = TMethodesJoursSemaine::CardinalEnEnsemble(c.image);
    EXPECT_EQ(ensemble.FOctets[0], c.retour) << c.image;
    EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(ensemble), c.retour) << c.image;
  }
  // A byte with bit 7 set (read raw) loses it on the way out.
  TypeJoursSemaine brut;
  brut.FOctets[0] = 0x81;
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(brut), 0x1u);
}

TEST(Type_JoursSemaine, DemiJoursLibres) {
  EXPECT_EQ(static_cast<int>(TypeDemiJournee::Matin), 0);
  EXPECT_EQ(static_cast<int>(TypeDemiJournee::ApresMidi), 1);
  EXPECT_EQ(TypeInfo_TypeDemiJoursLibres.NombreElements, 2);
  EXPECT_EQ(TypeInfo_TypeDemiJoursLibres.Taille, 14);
  EXPECT_EQ(TypeInfo_TypeJoursSemaine.Taille, 1);
  EXPECT_EQ(TypeInfo_TypeJoursSemaine.Max, 6);
}

}  // namespace Type_JoursSemaineTest
