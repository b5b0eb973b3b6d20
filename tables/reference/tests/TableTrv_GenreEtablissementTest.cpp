// The establishment kinds: the unique label, the built-in kinds made by the
// initial-articles manager (unique by origin, neither modifiable nor
// deletable), and the number of the empty kind, which is emptied with the
// table and follows its rollbacks.
#include "tables/structure/TableTrv_GenreEtablissement.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseEtablissementsEssai.h"

namespace TableTrv_GenreEtablissementTest {

namespace {

TEST(TableTrv_GenreEtablissement, LibelleUnique) {
  TBaseEtablissementsEssai base;
  EXPECT_EQ(base.CreerGenre(u"EREA"), 1u);
  EXPECT_EQ(base.CreerGenre(u"CFA"), 2u);
  EXPECT_THROW(base.CreerGenre(u"erea"), EExceptionCreationImpossible);
  EXPECT_EQ(base.Genres->NbArticles(), 2u);
}

TEST(TableTrv_GenreEtablissement, NouveauGenreCreeParUnUtilisateur) {
  TBaseEtablissementsEssai base;
  TypeGenreEtablissement genre;
  genre.OrigineCreation = OCGE_Pre_Lycee;
  base.Genres->InitialiserArticle(genre);
  EXPECT_EQ(genre.OrigineCreation, OCGE_Utilisateur);
  EXPECT_TRUE(genre.Libelle.empty());
  const uint32_t numero = base.CreerGenre(u"EREA");
  // Rows made by users stay out of the index of the built-in kinds.
  EXPECT_EQ(base.Genres->FIndexOrigineCreation->NbArticles(), 0);
  EXPECT_FALSE(base.Genres->EstGenrePredefini(numero));
}

TEST(TableTrv_GenreEtablissement, GenresIntegres) {
  TBaseEtablissementsEssai base;
  base.CreerGenre(u"EREA");
  base.CreerArticlesInitiaux();
  ASSERT_EQ(base.Genres->NbArticles(), 4u);
  EXPECT_EQ(base.Genres->NumeroGenreDeOrigine(OCGE_Vide), 2u);
  EXPECT_EQ(base.Genres->NumeroGenreDeOrigine(OCGE_Pre_College), 3u);
  EXPECT_EQ(base.Genres->NumeroGenreDeOrigine(OCGE_Pre_Lycee), 4u);
  EXPECT_EQ(base.Genres->NumeroGenreDeOrigine(OCGE_Utilisateur), 0u);
  EXPECT_EQ(base.Genres->NumeroGenreVide(), 2u);
  TypeGenreEtablissement genre;
  base.Genres->LireArticle(3, genre);
  EXPECT_EQ(VersUtf8(genre.Libelle), "COLLEGE");
  base.Genres->LireArticle(4, genre);
  EXPECT_EQ(VersUtf8(genre.Libelle), "LYCEE");
  base.Genres->LireArticle(2, genre);
  EXPECT_TRUE(genre.Libelle.empty());
  // A second pass finds them.
  base.CreerArticlesInitiaux();
  EXPECT_EQ(base.Genres->NbArticles(), 4u);
  // A second built-in kind of the same origin is refused.
  base.Genres->InitialiserArticle(genre);
  genre.OrigineCreation = OCGE_Pre_College;
  genre.Libelle = u"COLLEGE 2";
  EXPECT_THROW(base.Genres->Creer(genre), EExceptionCreationImpossible);
}

TEST(TableTrv_GenreEtablissement, ModificationEtSuppression) {
  TBaseEtablissementsEssai base;
  base.CreerArticlesInitiaux();
  const uint32_t utilisateur = base.CreerGenre(u"EREA");
  const struct {
    uint32_t Numero;
    bool Autorise;
  } kCas[] = {{1, false}, {2, false}, {3, false}, {utilisateur, true}, {0, true}, {99, true}};
  for (const auto& c : kCas) {
    EXPECT_EQ(base.Genres->EstModifiable(c.Numero), c.Autorise) << c.Numero;
    EXPECT_EQ(base.Genres->EstSupprimable(c.Numero), c.Autorise) << c.Numero;
    EXPECT_EQ(base.Genres->EstGenrePredefini(c.Numero), !c.Autorise) << c.Numero;
  }
}

TEST(TableTrv_GenreEtablissement, ViderOublieLeGenreVide) {
  TBaseEtablissementsEssai base;
  base.CreerArticlesInitiaux();
  ASSERT_EQ(base.Genres->NumeroGenreVide(), 1u);
  base.Genres->Vider();
  EXPECT_EQ(base.Genres->NumeroGenreVide(), 0u);
  EXPECT_EQ(base.Genres->NbArticles(), 0u);
}

TEST(TableTrv_GenreEtablissement, GenreVideSuitLesTransactions) {
  TBaseEtablissementsEssai base;
  base.CreerArticlesInitiaux();
  ASSERT_EQ(base.Genres->NumeroGenreVide(), 1u);

  base.Genres->DebuterTransaction();
  base.CreerGenre(u"EREA");
  base.Genres->SetNumeroGenreVide(4);
  base.Genres->Rollback();
  EXPECT_EQ(base.Genres->NumeroGenreVide(), 1u);
  EXPECT_EQ(base.Genres->NbArticles(), 3u);

  base.Genres->DebuterTransaction();
  base.Genres->SetNumeroGenreVide(2);
  base.Genres->Commit();
  EXPECT_EQ(base.Genres->NumeroGenreVide(), 2u);
}

}  // namespace

}  // namespace TableTrv_GenreEtablissementTest
