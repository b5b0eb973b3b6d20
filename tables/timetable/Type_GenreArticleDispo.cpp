#include "tables/timetable/Type_GenreArticleDispo.h"

namespace Type_GenreArticleDispo {

TypeGenreArticleDispo GenreArticleDispoDeGenreRessource(TypeGenreRessource AGenreRessource) {
  switch (AGenreRessource) {
    case TypeGenreRessource::Classe:
      return GA_Classe;
    case TypeGenreRessource::Salle:
      return GA_Salle;
    default:
      return GA_Professeur;
  }
}

}  // namespace Type_GenreArticleDispo
