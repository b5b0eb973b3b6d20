// The subjects of teachers: main subject first, one row per subject and
// teacher, the default subject and the placeholder teacher refused.
#include "tables/people/TableTrv_RelationProfMatiere.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/RelationsProfesseursEssai.h"

namespace TableTrv_RelationProfMatiereTest {

TEST(TableTrv_RelationProfMatiere, MatierePrincipaleDAbord) {
  TRelationsProfesseursEssai essai;
  const uint32_t a = essai.CreerProfesseur(u"A");
  const uint32_t b = essai.CreerProfesseur(u"B");
  const uint32_t maths = essai.CreerMatiere(u"MATHS");
  const uint32_t physique = essai.CreerMatiere(u"PHYS");
  const uint32_t chimie = essai.CreerMatiere(u"CHIM");
  const uint32_t r1 = essai.CreerProfMatiere(a, maths);
  const uint32_t r2 = essai.CreerProfMatiere(a, chimie, true);
  const uint32_t r3 = essai.CreerProfMatiere(a, physique);
  const uint32_t r4 = essai.CreerProfMatiere(b, maths, true);
  EXPECT_THROW(essai.CreerProfMatiere(a, maths, true), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerProfMatiere(a, essai.P.MatiereVide), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerProfMatiere(essai.P.ProfesseurVide, maths), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerProfMatiere(a, 0), EExceptionReferencementInvalide);

  TXiRelationProfMatiere& relations = *essai.ProfsMatieres;
  TCardinalDynArray numeros;
  relations.NumerosRelationsDeProfesseur(a, numeros);
  // Main subject first, then by subject number (maths < physique < chimie).
  ASSERT_LT(maths, physique);
  ASSERT_LT(physique, chimie);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({r2, r1, r3}));
  relations.NumerosRelationsDeMatiere(maths, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({r1, r4}));
  EXPECT_EQ(relations.NumeroRelation(b, maths), r4);
  EXPECT_EQ(relations.NumeroRelation(b, chimie), 0u);
}

}  // namespace TableTrv_RelationProfMatiereTest
