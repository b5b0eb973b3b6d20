// The parent-child links of courses: one parent per course, the parent of a
// course (itself without one), the number of children and the kinship.
#include "tables/timetable/TableTrv_RelationCours.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/ContraintesEssai.h"

namespace TableTrv_RelationCoursTest {

TEST(TableTrv_RelationCours, ParentsEtEnfants) {
  TContraintesEssai essai;
  const uint32_t grandPere = essai.Base.CreerCours();
  const uint32_t pere = essai.Base.CreerCours();
  const uint32_t fils1 = essai.Base.CreerCours();
  const uint32_t fils2 = essai.Base.CreerCours();
  const uint32_t seul = essai.Base.CreerCours();
  const uint32_t r1 = essai.CreerRelationCours(pere, fils1);
  essai.CreerRelationCours(pere, fils2);
  essai.CreerRelationCours(grandPere, pere);
  // A child has one parent only.
  EXPECT_THROW(essai.CreerRelationCours(grandPere, fils1), EExceptionCreationImpossible);
  auto& relations = *essai.RelationsCours;
  EXPECT_EQ(relations.NumeroRelationDeCoursFils(fils1), r1);
  EXPECT_EQ(relations.NumeroRelationDeCoursFils(pere + 100), 0u);
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDeCoursFils(fils1)), std::vector<uint32_t>{r1});
  EXPECT_EQ(relations.NumerosRelationsDeCoursFils(seul).Count(), 0);
  EXPECT_EQ(relations.NumeroCoursPere(fils1), pere);
  EXPECT_EQ(relations.NumeroCoursPere(seul), seul);
  EXPECT_EQ(relations.NombreCoursFils(pere), 2);
  EXPECT_EQ(relations.NombreCoursFils(fils1), 0);
  EXPECT_EQ(relations.ParenteDeCours(seul), CoursSimple);
  EXPECT_EQ(relations.ParenteDeCours(grandPere), CoursPere);
  EXPECT_EQ(relations.ParenteDeCours(fils2), CoursFils);
  // Parent and child at once: a child.
  EXPECT_EQ(relations.ParenteDeCours(pere), CoursFils);
}

TEST(TableTrv_RelationCours, References) {
  TContraintesEssai essai;
  const uint32_t cours = essai.Base.CreerCours();
  EXPECT_THROW(essai.CreerRelationCours(0, cours), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationCours(cours, cours + 1), EExceptionReferencementInvalide);
}

}  // namespace TableTrv_RelationCoursTest
