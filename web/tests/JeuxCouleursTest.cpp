#include "web/JeuxCouleurs.h"

#include <gtest/gtest.h>

#include "http/HttpChaine.h"

namespace JeuxCouleursTest {

TEST(JeuxCouleurs, ThemesDesEspaces) {
  const struct {
    uint32_t Theme;
    const char16_t* Nom;
    const char16_t* Claire;
    const char16_t* Foncee;
  } cas[] = {
      {0, u"Souris", u"#F2F2F2", u"#737373"},   {1, u"Souris", u"#F2F2F2", u"#737373"},
      {2, u"Ardoise", u"#F1F0FF", u"#6D6B82"},  {4, u"Olive", u"#FEFFE5", u"#898C1C"},
      {18, u"Fraise", u"#FFF2F2", u"#CC2525"},  {21, u"Azur", u"#E6F2FF", u"#2073D3"},
      {22, u"Souris", u"#F2F2F2", u"#737373"},  {0xFFFFFFFF, u"Souris", u"#F2F2F2", u"#737373"},
  };
  for (const auto& c : cas) {
    const TJeuxCouleurs& jeu = JeuxCouleurs::JeuDeTheme(c.Theme);
    EXPECT_EQ(_THttpChaine::TColorToString(jeu.CouleurLight), c.Claire) << c.Theme;
    EXPECT_EQ(_THttpChaine::TColorToString(jeu.CouleurFoncee), c.Foncee) << c.Theme;
    const int32_t numero = c.Theme >= 2 && c.Theme <= 21 ? static_cast<int32_t>(c.Theme) : 1;
    EXPECT_EQ(JeuxCouleurs::Nom(numero), c.Nom) << c.Theme;
  }
}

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
}

}  // namespace JeuxCouleursTest
