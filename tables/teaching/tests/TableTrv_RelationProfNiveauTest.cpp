// The levels of teachers: one row per teacher and level, the orders of the
// lists, the placeholder teacher refused, and the default order.
#include "tables/people/TableTrv_RelationProfNiveau.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/RelationsProfesseursEssai.h"

namespace TableTrv_RelationProfNiveauTest {

TEST(TableTrv_RelationProfNiveau, ListesEtRefus) {
  TRelationsProfesseursEssai essai;
  const uint32_t a = essai.CreerProfesseur(u"A");
  const uint32_t b = essai.CreerProfesseur(u"B");
  const uint32_t n1 = essai.CreerNiveau(u"Seconde");
  const uint32_t n2 = essai.CreerNiveau(u"Première");
  const uint32_t a1 = essai.CreerProfNiveau(a, n1, 2);
  const uint32_t a2 = essai.CreerProfNiveau(a, n2, 1);
  const uint32_t b1 = essai.CreerProfNiveau(b, n1, 1);
  EXPECT_THROW(essai.CreerProfNiveau(a, n1, 3), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerProfNiveau(a, 0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerProfNiveau(0, n1, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerProfNiveau(essai.P.ProfesseurVide, n1, 1), EExceptionReferencementInvalide);

  TXiRelationProfNiveau& relations = *essai.ProfsNiveaux;
  TCardinalDynArray numeros;
  relations.NumerosRelationsDeNiveau(n1, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({b1, a1}));
  relations.NumerosRelationsDeProfesseur(a, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({a2, a1}));
  EXPECT_EQ(relations.NumeroRelation(a, n2), a2);
  EXPECT_EQ(relations.NumeroRelation(b, n2), 0u);
  EXPECT_EQ(TXiRelationProfNiveau::OrdreParDefaut(), 2);
}

}  // namespace TableTrv_RelationProfNiveauTest
