// Which inspector follows which discipline: unique pairs with both ends
// existing, and the finders by discipline and by inspector.
#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseProfesseursEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace TableTrv_RelationInspecteurDisciplineTest {

namespace {

uint32_t CreerDiscipline(TXiDiscipline& ADisciplines, const char16_t* ACode) {
  return CreerArticleAvec(ADisciplines, &TypeDiscipline::Nom, ACode);
}

}  // namespace

TEST(TableTrv_RelationInspecteurDiscipline, PairesEtFinders) {
  TBaseProfesseursEssai essai;
  TXiRelationInspecteurDiscipline relations(essai.Disciplines.get(), essai.Inspecteurs.get());
  relations.DeclarerReferences();
  essai.CreerArticlesInitiaux();
  const uint32_t i1 = essai.CreerInspecteur(u"LEROY", u"Anne");
  const uint32_t i2 = essai.CreerInspecteur(u"PETIT", u"Paul");
  const uint32_t maths = CreerDiscipline(*essai.Disciplines, u"MATHS");
  const uint32_t lettres = CreerDiscipline(*essai.Disciplines, u"LETTRES");
  auto creer = [&](uint32_t AInspecteur, uint32_t ADiscipline) {
    TypeRelationInspecteurDiscipline relation;
    relations.InitialiserArticle(relation);
    relation.NumeroInspecteur = AInspecteur;
    relation.NumeroDiscipline = ADiscipline;
    return relations.Creer(relation);
  };
  const uint32_t r1 = creer(i1, lettres);
  const uint32_t r2 = creer(i1, maths);
  const uint32_t r3 = creer(i2, maths);
  EXPECT_THROW(creer(i1, maths), EExceptionCreationImpossible);
  EXPECT_THROW(creer(0, maths), EExceptionReferencementInvalide);
  EXPECT_THROW(creer(i1, 999), EExceptionReferencementInvalide);

  const TypeListeCardinal deMaths = relations.GetRelationsDeDiscipline(maths);
  ASSERT_EQ(deMaths.Count(), 2);
  EXPECT_EQ(deMaths.Element(0), r2);
  EXPECT_EQ(deMaths.Element(1), r3);
  // In the order of index 1: by discipline number.
  const TypeListeCardinal deI1 = relations.GetRelationsDInspecteur(i1);
  ASSERT_EQ(deI1.Count(), 2);
  EXPECT_EQ(deI1.Element(0), maths < lettres ? r2 : r1);
  const TypeListeCardinal disciplines = relations.GetDisciplinesDInspecteur(i1);
  ASSERT_EQ(disciplines.Count(), 2);
  EXPECT_EQ(disciplines.Element(0), std::min(maths, lettres));
  EXPECT_EQ(disciplines.Element(1), std::max(maths, lettres));
  EXPECT_EQ(relations.GetDisciplinesDInspecteur(i2 + 5).Count(), 0);
}

}  // namespace TableTrv_RelationInspecteurDisciplineTest
