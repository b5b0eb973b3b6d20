#include <gtest/gtest.h>

#include "foundation/JeuxCouleurs.h"
#include "http/HttpChaine.h"

namespace ThemesEspacesTest {

// A space's theme setting picks the colour set of the pages that do not
// load the web client, in their HTML form.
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

}  // namespace ThemesEspacesTest
