// The forecast classes: the unique name without regard to case, the level
// reference, the finders, and the empty forecast class that may be neither
// modified nor deleted, through transactions and emptying.
#include "tables/forecast/TableTrv_ClassePrev.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelEssai.h"

namespace TableTrv_ClassePrevTest {

namespace {

TEST(TableTrv_ClassePrev, NomUniqueEtNiveau) {
  TPrevisionnelEssai f;
  const uint32_t seconde = f.CreerNiveau(u"2NDE");
  const uint32_t a = f.CreerClassePrev(u"2A", seconde);
  EXPECT_THROW(f.CreerClassePrev(u"2a"), EExceptionCreationImpossible);
  EXPECT_THROW(f.CreerClassePrev(u"2B", 99), EExceptionReferencementInvalide);
  const uint32_t b = f.CreerClassePrev(u"2B", seconde);
  const uint32_t sansNiveau = f.CreerClassePrev(u"1A");
  EXPECT_EQ(f.ClassesPrev->NumeroClassePrevDeNom(u"2A"), a);
  EXPECT_EQ(f.ClassesPrev->NumeroClassePrevDeNom(u"2b"), b);
  EXPECT_EQ(f.ClassesPrev->NumeroClassePrevDeNom(u"3A"), 0u);
  EXPECT_EQ(TexteNumerosEssai(f.ClassesPrev->NumerosClassesPrevDeNiveau(seconde)), TexteNumerosEssai({a, b}));
  EXPECT_EQ(TexteNumerosEssai(f.ClassesPrev->NumerosClassesPrevDeNiveau(0)), TexteNumerosEssai({sansNiveau}));
  EXPECT_EQ(f.ClassesPrev->NumeroNiveauDeClassePrev(a), seconde);
  EXPECT_EQ(f.ClassesPrev->NumeroNiveauDeClassePrev(sansNiveau), 0u);
  EXPECT_THROW(f.ClassesPrev->NumeroNiveauDeClassePrev(99), EExceptionArticleInexistant);
  EXPECT_THROW(f.Niveaux->Supprimer(seconde), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_ClassePrev, ClassePrevVide) {
  TPrevisionnelEssai f;
  const uint32_t vide = f.CreerClassePrev(u"");
  const uint32_t autre = f.CreerClassePrev(u"2A");
  EXPECT_EQ(f.ClassesPrev->GetNumeroClassePrevVide(), 0u);
  EXPECT_TRUE(f.ClassesPrev->EstModifiable(vide));
  f.ClassesPrev->SetNumeroClassePrevVide(f.ClassesPrev->NumeroClassePrevDeNom(u""));
  EXPECT_EQ(f.ClassesPrev->GetNumeroClassePrevVide(), vide);
  EXPECT_FALSE(f.ClassesPrev->EstModifiable(vide));
  EXPECT_FALSE(f.ClassesPrev->EstSupprimable(vide));
  EXPECT_TRUE(f.ClassesPrev->EstModifiable(autre));
  EXPECT_TRUE(f.ClassesPrev->EstSupprimable(autre));
  EXPECT_TRUE(f.ClassesPrev->EstSupprimable(99));
  // Any other class can be deleted when nothing refers to it.
  f.ClassesPrev->Supprimer(autre);

  f.ClassesPrev->DebuterTransaction();
  f.ClassesPrev->SetNumeroClassePrevVide(0);
  EXPECT_TRUE(f.ClassesPrev->EstSupprimable(vide));
  f.ClassesPrev->Rollback();
  EXPECT_EQ(f.ClassesPrev->GetNumeroClassePrevVide(), vide);

  f.ClassesPrev->Vider();
  EXPECT_EQ(f.ClassesPrev->GetNumeroClassePrevVide(), 0u);
}

}  // namespace

}  // namespace TableTrv_ClassePrevTest
