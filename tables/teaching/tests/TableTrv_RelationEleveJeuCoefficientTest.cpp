// The pupils' coefficient sets: one per pupil and grading period, and the
// finders.
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/RelationsMatieresElevesEssai.h"

namespace TableTrv_RelationEleveJeuCoefficientTest {

TEST(TableTrv_RelationEleveJeuCoefficient, UnJeuParPeriode) {
  TRelationsMatieresElevesEssai essai;
  const uint32_t pierre = essai.CreerEleve(u"Pierre");
  const uint32_t paul = essai.CreerEleve(u"Paul");
  const uint32_t classe = essai.CreerClasse(u"6A");
  const uint32_t t1 = essai.CreerPeriode(u"T1");
  const uint32_t t2 = essai.CreerPeriode(u"T2");
  const uint32_t jeuA = essai.CreerJeu(classe, t1, u"A");
  const uint32_t jeuB = essai.CreerJeu(classe, t2, u"B");
  const uint32_t l1 = essai.CreerEleveJeu(pierre, jeuA, t2);
  EXPECT_THROW(essai.CreerEleveJeu(pierre, jeuB, t2), EExceptionCreationImpossible);
  const uint32_t l2 = essai.CreerEleveJeu(pierre, jeuB, t1);
  const uint32_t l3 = essai.CreerEleveJeu(paul, jeuA, t1);
  auto& relations = *essai.ElevesJeux;
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDEleve(pierre)), (std::vector<uint32_t>{l2, l1}));
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDeJeuCoefficient(jeuA)), (std::vector<uint32_t>{l1, l3}));
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDePeriodeNotation(t1)), (std::vector<uint32_t>{l2, l3}));
  EXPECT_EQ(relations.NumeroRelation(pierre, t2), l1);
  EXPECT_EQ(relations.NumeroRelation(pierre, t1), l2);
  EXPECT_EQ(relations.NumeroRelation(paul, t2), 0u);
  EXPECT_THROW(essai.CreerEleveJeu(paul, 0, t2), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerEleveJeu(paul, jeuA, t2 + 100), EExceptionReferencementInvalide);
}

}  // namespace TableTrv_RelationEleveJeuCoefficientTest
