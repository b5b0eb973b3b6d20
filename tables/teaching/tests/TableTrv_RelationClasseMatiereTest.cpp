// The subjects of the classes: weight 1 by default, one link per class and
// subject, the finders and the forbidden empty class and blank subject.
#include "tables/structure/TableTrv_RelationClasseMatiere.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/RelationsMatieresElevesEssai.h"

namespace TableTrv_RelationClasseMatiereTest {

TEST(TableTrv_RelationClasseMatiere, LiensEtRecherches) {
  TRelationsMatieresElevesEssai essai;
  const uint32_t c6A = essai.CreerClasse(u"6A");
  const uint32_t c6B = essai.CreerClasse(u"6B");
  const uint32_t maths = essai.CreerMatiere(u"MATHS");
  const uint32_t anglais = essai.CreerMatiere(u"ANG");
  TypeRelationClasseMatiere relation;
  essai.ClassesMatieres->InitialiserArticle(relation);
  EXPECT_EQ(relation.Poids, 1u);
  const uint32_t l1 = essai.CreerClasseMatiere(c6A, anglais);
  EXPECT_THROW(essai.CreerClasseMatiere(c6A, anglais), EExceptionCreationImpossible);
  const uint32_t l2 = essai.CreerClasseMatiere(c6A, maths);
  const uint32_t l3 = essai.CreerClasseMatiere(c6B, maths);
  auto& relations = *essai.ClassesMatieres;
  EXPECT_EQ(relations.NumeroRelation(c6A, maths), l2);
  EXPECT_EQ(relations.NumeroRelation(c6B, anglais), 0u);
  ASSERT_LT(maths, anglais);
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDeClasse(c6A)), (std::vector<uint32_t>{l2, l1}));
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDeMatiere(maths)), (std::vector<uint32_t>{l2, l3}));
  relations.LireArticle(l3, relation);
  EXPECT_EQ(relation.Poids, 1u);
}

TEST(TableTrv_RelationClasseMatiere, ValeursInterdites) {
  TRelationsMatieresElevesEssai essai;
  const uint32_t c6A = essai.CreerClasse(u"6A");
  const uint32_t maths = essai.CreerMatiere(u"MATHS");
  essai.DeclarerValeursInterdites();
  EXPECT_THROW(essai.CreerClasseMatiere(essai.ClasseVide, maths), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerClasseMatiere(c6A, essai.MatiereVide), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerClasseMatiere(0, maths), EExceptionReferencementInvalide);
  EXPECT_NE(essai.CreerClasseMatiere(c6A, maths), 0u);
}

}  // namespace TableTrv_RelationClasseMatiereTest
