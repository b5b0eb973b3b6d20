// The substitutes' subjects: one row per substitute and subject, the default
// subject and the placeholder teacher refused, and the finders.
#include "tables/people/TableTrv_RelationRemplacantMatiere.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/RelationsProfesseursEssai.h"

namespace TableTrv_RelationRemplacantMatiereTest {

TEST(TableTrv_RelationRemplacantMatiere, ListesEtRefus) {
  TRelationsProfesseursEssai essai;
  const uint32_t a = essai.CreerProfesseur(u"A");
  const uint32_t b = essai.CreerProfesseur(u"B");
  const uint32_t maths = essai.CreerMatiere(u"MATHS");
  const uint32_t anglais = essai.CreerMatiere(u"ANG");
  const uint32_t r1 = essai.CreerRemplacantMatiere(b, maths);
  const uint32_t r2 = essai.CreerRemplacantMatiere(a, anglais);
  const uint32_t r3 = essai.CreerRemplacantMatiere(a, maths);
  EXPECT_THROW(essai.CreerRemplacantMatiere(a, maths), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerRemplacantMatiere(a, essai.P.MatiereVide), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRemplacantMatiere(essai.P.ProfesseurVide, maths), EExceptionReferencementInvalide);
  TXiRelationRemplacantMatiere& relations = *essai.RemplacantsMatieres;
  EXPECT_EQ(relations.NumeroRelation(a, maths), r3);
  EXPECT_EQ(relations.NumeroRelation(b, anglais), 0u);
  TCardinalDynArray numeros;
  relations.NumerosRelationsDeMatiere(maths, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({r3, r1}));
  relations.NumerosRelationsDeRemplacant(a, numeros);
  ASSERT_LT(maths, anglais);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({r3, r2}));
}

}  // namespace TableTrv_RelationRemplacantMatiereTest
