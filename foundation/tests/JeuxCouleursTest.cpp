#include "foundation/JeuxCouleurs.h"

#include <gtest/gtest.h>

namespace JeuxCouleursTest {

TEST(JeuxCouleurs, NumerosEtNoms) {
  EXPECT_EQ(JeuxCouleurs::Nom(8), u"Givré");
  EXPECT_EQ(JeuxCouleurs::Nom(0), u"");
  EXPECT_EQ(JeuxCouleurs::Nom(22), u"");
  // Outside the sets, the default one.
  EXPECT_EQ(&JeuxCouleurs::JeuDeNumero(-3), &JeuxCouleurs::JeuDeNumero(1));
  const TJeuxCouleurs& bleuet = JeuxCouleurs::JeuDeNumero(15);
  const TColor attendues[] = {0xFFF6F2, 0xFCD5C6, 0xFCB89E, 0xFEA380, 0xFB7743, 0xFC4B05, 0x993B00};
  const TColor lues[] = {bleuet.CouleurLight,  bleuet.CouleurLegere, bleuet.CouleurClaire, bleuet.CouleurMoyen1,
                         bleuet.CouleurMoyen2, bleuet.CouleurFoncee, bleuet.CouleurSombre};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(lues[i], attendues[i]) << i;
  // Without screens, the program's current set is the grey one.
  EXPECT_EQ(&JeuxCouleurs::JeuCourant(), &JeuxCouleurs::JeuDeNumero(1));
  EXPECT_EQ(JeuxCouleurs::JeuCourant().CouleurClaire, 0xCCCCCCu);
}

}  // namespace JeuxCouleursTest
