// The users' families of elements: the unique name, the kinds a family
// applies to, and the answers for a missing family.
#include "tables/structure/TableTrv_Famille.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"

namespace TableTrv_FamilleTest {

namespace {

uint32_t CreerFamille(TXiFamille& AFamilles, const char16_t* ANom, TypeGenresFamille AGenres) {
  TypeFamille famille;
  AFamilles.InitialiserArticle(famille);
  famille.Nom = ANom;
  famille.GenresFamille = AGenres;
  return AFamilles.Creer(famille);
}

}  // namespace

TEST(TableTrv_Famille, NomUniqueEtDefauts) {
  TXiFamille familles;
  TypeFamille vide;
  vide.Nom = u"x";
  vide.GenresFamille = TypeGenresFamille{FAM_Classe};
  familles.InitialiserArticle(vide);
  EXPECT_EQ(vide.Nom, u"");
  EXPECT_TRUE(vide.GenresFamille.EstVide());

  const uint32_t options = CreerFamille(familles, u"Options", TypeGenresFamille{FAM_Eleve, FAM_Classe});
  EXPECT_THROW(CreerFamille(familles, u"OPTIONS", TypeGenresFamille{}), EExceptionCreationImpossible);
  EXPECT_EQ(familles.NumeroDeNom(u"options"), options);
  EXPECT_EQ(familles.NumeroDeNom(u"Sports"), 0u);
}

TEST(TableTrv_Famille, GenresDeFamille) {
  TXiFamille familles;
  const uint32_t options = CreerFamille(familles, u"Options", TypeGenresFamille{FAM_Eleve, FAM_Cours});
  const uint32_t sansGenre = CreerFamille(familles, u"Vide", TypeGenresFamille{});
  EXPECT_TRUE(familles.GenresDeFamille(options) == (TypeGenresFamille{FAM_Eleve, FAM_Cours}));
  EXPECT_TRUE(familles.GenresDeFamille(sansGenre).EstVide());
  // A missing family answers the kind "none", not the empty set.
  EXPECT_TRUE(familles.GenresDeFamille(999) == TypeGenresFamille{FAM_Aucun});
  EXPECT_TRUE(familles.GenresDeFamille(0) == TypeGenresFamille{FAM_Aucun});

  struct Cas {
    uint32_t famille;
    TypeGenreFamille genre;
    bool attendu;
  };
  const Cas cas[] = {
      {options, FAM_Eleve, true},
      {options, FAM_Cours, true},
      {options, FAM_Classe, false},
      {options, FAM_Aucun, false},
      {options, static_cast<TypeGenreFamille>(8), false},
      {options, static_cast<TypeGenreFamille>(255), false},
      {999, FAM_Aucun, false},
      {999, FAM_Eleve, false},
      {0, FAM_Aucun, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(familles.EstGenreDeFamille(c.famille, c.genre), c.attendu)
        << c.famille << " " << static_cast<int>(c.genre);
}

}  // namespace TableTrv_FamilleTest
