// The origins of the staff functions: the labels that name the predefined
// functions and the genre each receives.
#include "tables/people/Type_OrigineCreationFonctionPersonnel.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

namespace Type_OrigineCreationFonctionPersonnelTest {

TEST(Type_OrigineCreationFonctionPersonnel, LibellesEtGenres) {
  const struct {
    TypeOrigineCreationFonctionPersonnel origine;
    const char* libelle;
    TypeGenreFonctionPersonnel genre;
  } cas[] = {
      {OCFP_Utilisateur, "Utilisateur", FP_Autre},
      {OCFP_Professeur, "Professeur", FP_Autre},
      {OCFP_AssistanteSociale, "Assistante sociale", FP_Administratif},
      {OCFP_Proviseur, "Proviseur", FP_Direction},
      {OCFP_Surveillant, "Surveillant", FP_Encadrement},
      {OCFP_CPE, "CPE", FP_VieScolaire},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(VersUtf8(LibelleOrigineCreationFonctionPersonnel(c.origine)), c.libelle);
    EXPECT_EQ(GenreFonctionDOrigine(c.origine), c.genre) << c.libelle;
  }
  const auto horsEnumeration = static_cast<TypeOrigineCreationFonctionPersonnel>(6);
  EXPECT_THROW(LibelleOrigineCreationFonctionPersonnel(horsEnumeration), ERangeError);
  EXPECT_THROW(GenreFonctionDOrigine(horsEnumeration), ERangeError);
}

}  // namespace Type_OrigineCreationFonctionPersonnelTest
