// The kind of availability article that serves each kind of resource.
#include "tables/timetable/Type_GenreArticleDispo.h"

#include <gtest/gtest.h>

namespace Type_GenreArticleDispoTest {

TEST(Type_GenreArticleDispo, GenreArticleDispoDeGenreRessource) {
  const struct {
    TypeGenreRessource genre;
    TypeGenreArticleDispo attendu;
  } cas[] = {
      {TypeGenreRessource::Professeur, GA_Professeur},     {TypeGenreRessource::Groupe, GA_Professeur},
      {TypeGenreRessource::Classe, GA_Classe},             {TypeGenreRessource::PartieDivision, GA_Professeur},
      {TypeGenreRessource::Salle, GA_Salle},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Type_GenreArticleDispo::GenreArticleDispoDeGenreRessource(c.genre), c.attendu)
        << static_cast<int>(c.genre);
  }
}

TEST(Type_GenreArticleDispo, NomsDesValeurs) {
  EXPECT_EQ(TypeInfo_TypeGenreArticleDispo.Nom, Chaine(u"TypeGenreArticleDispo"));
  EXPECT_EQ(Chaine(TypeGenreArticleDispo_NomsValeurs[GA_Cours]), u"GA_Cours");
}

}  // namespace Type_GenreArticleDispoTest
