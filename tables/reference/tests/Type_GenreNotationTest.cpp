#include "tables/structure/Type_GenreNotation.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

namespace Type_GenreNotationTest {

TEST(Type_GenreNotation, Libelles) {
  const struct {
    TypeGenreNotation genre;
    const char16_t* libelle;
  } cas[] = {
      {TypeGenreNotation::Aucun, u"Indéterminée"},
      {TypeGenreNotation::Trimestrielle, u"Trimestrielle"},
      {TypeGenreNotation::Semestrielle, u"Semestrielle"},
      {TypeGenreNotation::Annuelle, u"Continue"},
      {TypeGenreNotation::Multiple, u"Multiple"},
  };
  for (const auto& c : cas) EXPECT_EQ(LibelleGenreNotation(c.genre), c.libelle) << static_cast<int>(c.genre);
}

TEST(Type_GenreNotation, OrdinauxEtValeurHorsEnumeration) {
  EXPECT_EQ(static_cast<int>(TypeGenreNotation::Multiple), 4);
  EXPECT_EQ(TypeInfo_TypeGenreNotation.Max, 4);
  EXPECT_THROW(LibelleGenreNotation(static_cast<TypeGenreNotation>(5)), ERangeError);
}

}  // namespace Type_GenreNotationTest
