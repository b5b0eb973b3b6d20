// The genres of the staff functions: labels and the parents' information
// genres.
#include "tables/people/Type_GenreFonctionPersonnel.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

namespace Type_GenreFonctionPersonnelTest {

TEST(Type_GenreFonctionPersonnel, LibellesEtGenresInfosParents) {
  const struct {
    TypeGenreFonctionPersonnel genre;
    const char* libelle;
    bool infosParents;
  } cas[] = {
      {FP_Aucune, "Aucun", false},
      {FP_Direction, "Cadre de Direction", true},
      {FP_VieScolaire, "Cadre de Vie scolaire", true},
      {FP_Administratif, "Administratif", true},
      {FP_Encadrement, "Surveillance", false},
      {FP_Autre, "Autre fonction", true},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(VersUtf8(LibelleGenreFonctionPersonnel(c.genre)), c.libelle);
    EXPECT_EQ(CGenresFonctionInfosParents.Contient(c.genre), c.infosParents) << c.libelle;
  }
  EXPECT_THROW(LibelleGenreFonctionPersonnel(static_cast<TypeGenreFonctionPersonnel>(6)), ERangeError);
}

}  // namespace Type_GenreFonctionPersonnelTest
