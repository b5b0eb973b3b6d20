#include "tables/lesson-book/TableTrv_CahierDeTexte.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/CahierDeTexteEssai.h"

namespace TableTrv_CahierDeTexteTest {

TEST(TableTrv_CahierDeTexte, NouvelleLigneVide) {
  TCahierDeTexteEssai essai;
  TypeCahierDeTexte cahier;
  cahier.NumeroCours = 5;
  cahier.Publie = true;
  cahier.CommentairePrive = u"x";
  essai.Cahiers->InitialiserArticle(cahier);
  EXPECT_EQ(cahier.NumeroCours, 0u);
  EXPECT_TRUE(cahier.Domaine == DomaineVide);
  EXPECT_FALSE(cahier.Publie);
  EXPECT_TRUE(cahier.CommentairePrive.empty());
}

TEST(TableTrv_CahierDeTexte, ReferenceAuCoursObligatoire) {
  TCahierDeTexteEssai essai;
  EXPECT_THROW(essai.CreerCahier(0, DomaineCoursEssai(3, 3)), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerCahier(999, DomaineCoursEssai(3, 3)), EExceptionReferencementInvalide);
  const uint32_t cours = essai.C.CreerCours();
  const uint32_t cahier = essai.CreerCahier(cours, DomaineCoursEssai(3, 3));
  EXPECT_THROW(essai.C.Cours->Supprimer(cours), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(essai.Cahiers->Supprimer(cahier));
}

TEST(TableTrv_CahierDeTexte, CahiersDeCoursDansLOrdreDesDomaines) {
  TCahierDeTexteEssai essai;
  const uint32_t cours = essai.C.CreerCours();
  const uint32_t autre = essai.C.CreerCours();
  const uint32_t s10 = essai.CreerCahier(cours, DomaineCoursEssai(10, 10));
  const uint32_t s2 = essai.CreerCahier(cours, DomaineCoursEssai(2, 2));
  essai.CreerCahier(autre, DomaineCoursEssai(4, 4));
  const TypeListeCardinal liste = essai.Cahiers->NumerosCahiersDeTexteDeCours(cours);
  ASSERT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.Element(0), s2);
  EXPECT_EQ(liste.Element(1), s10);
  EXPECT_EQ(essai.Cahiers->NumerosCahiersDeTexteDeCours(12345).Count(), 0);
}

TEST(TableTrv_CahierDeTexte, NumeroCahierDeTexteDomaineExact) {
  TCahierDeTexteEssai essai;
  const uint32_t cours = essai.C.CreerCours();
  const uint32_t autre = essai.C.CreerCours();
  const uint32_t premier = essai.CreerCahier(cours, DomaineCoursEssai(5, 5));
  const uint32_t second = essai.CreerCahier(cours, DomaineCoursEssai(5, 5));
  essai.CreerCahier(cours, DomaineCoursEssai(6, 6));
  ASSERT_NE(premier, second);
  // Two entries for the same week: the smaller number wins.
  EXPECT_EQ(essai.Cahiers->NumeroCahierDeTexte(cours, DomaineCoursEssai(5, 5)), premier);
  EXPECT_EQ(essai.Cahiers->NumeroCahierDeTexte(autre, DomaineCoursEssai(5, 5)), 0u);
  EXPECT_EQ(essai.Cahiers->NumeroCahierDeTexte(cours, DomaineCoursEssai(7, 7)), 0u);
  // Overlapping is not equal.
  EXPECT_EQ(essai.Cahiers->NumeroCahierDeTexte(cours, DomaineCoursEssai(5, 6)), 0u);
  EXPECT_TRUE(essai.Cahiers->EstDansDomaine(premier, DomaineCoursEssai(5, 6)));
}

TEST(TableTrv_CahierDeTexte, LecturesDUnCahier) {
  TCahierDeTexteEssai essai;
  const uint32_t cours = essai.C.CreerCours();
  const uint32_t cahier = essai.CreerCahier(cours, DomaineCoursEssai(8, 9));
  TypeDomaine domaine;
  essai.Cahiers->GetDomaine(cahier, domaine);
  EXPECT_TRUE(domaine == DomaineCoursEssai(8, 9));
  essai.Cahiers->GetDomaine(999, domaine);
  EXPECT_TRUE(domaine == DomaineVide);
  EXPECT_EQ(essai.Cahiers->NumeroCoursDeCahierDeTexte(cahier), cours);
  EXPECT_EQ(essai.Cahiers->NumeroCoursDeCahierDeTexte(999), 0u);
  EXPECT_TRUE(essai.Cahiers->EstDansDomaine(cahier, DomaineCoursEssai(9, 20)));
  EXPECT_FALSE(essai.Cahiers->EstDansDomaine(cahier, DomaineCoursEssai(10, 20)));
  EXPECT_FALSE(essai.Cahiers->EstDansDomaine(cahier, DomaineVide));
  EXPECT_FALSE(essai.Cahiers->EstDansDomaine(999, DomaineCoursEssai(1, 52)));
}

}  // namespace TableTrv_CahierDeTexteTest
