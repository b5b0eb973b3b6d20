// The trend sign of an appreciation and its one-character text form.
#include "tables/marks/Type_Evolution.h"

#include <gtest/gtest.h>

namespace Type_EvolutionTest {

TEST(Type_Evolution, ChaineEnEvolution) {
  struct Cas {
    const char16_t* texte;
    TypeEvolution attendu;
  };
  const Cas cas[] = {
      {u"+", TypeEvolution::Hausse}, {u"=", TypeEvolution::sTable}, {u"-", TypeEvolution::Baisse},
      {u"", TypeEvolution::Vide},    {u" +", TypeEvolution::Vide},  {u"+ ", TypeEvolution::Vide},
      {u"++", TypeEvolution::Vide},  {u"x", TypeEvolution::Vide},
  };
  for (const Cas& c : cas) EXPECT_EQ(ChaineEnEvolution(c.texte), c.attendu) << VersUtf8(c.texte);
}

TEST(Type_Evolution, EvolutionEnChaine) {
  struct Cas {
    TypeEvolution evolution;
    const char16_t* attendu;
  };
  const Cas cas[] = {{TypeEvolution::Vide, u""},
                     {TypeEvolution::Hausse, u"+"},
                     {TypeEvolution::sTable, u"="},
                     {TypeEvolution::Baisse, u"-"},
                     {static_cast<TypeEvolution>(9), u""}};
  for (const Cas& c : cas) {
    Chaine texte = u"avant";
    EvolutionEnChaine(c.evolution, texte);
    EXPECT_EQ(texte, c.attendu) << static_cast<int>(c.evolution);
  }
}

}  // namespace Type_EvolutionTest
