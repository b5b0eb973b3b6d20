// The orientations open after each level: a pair linked once, level and
// orientation required, the nature optional, the finders (by nature too).
#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/teaching/tests/OrientationsEssai.h"

namespace TableTrv_RelationOrientationNiveauTest {

namespace {

uint32_t Lier(TOrientationsEssai& AEssai, uint32_t ANiveau, uint32_t AOrientation, uint32_t ANature = 0) {
  TypeRelationOrientationNiveau relation;
  AEssai.RelationsOrientationNiveau->InitialiserArticle(relation);
  relation.NumeroNiveau = ANiveau;
  relation.NumeroOrientation = AOrientation;
  relation.NumeroNature = ANature;
  return AEssai.RelationsOrientationNiveau->Creer(relation);
}

}  // namespace

TEST(TableTrv_RelationOrientationNiveau, LiensEtRecherches) {
  TOrientationsEssai essai;
  const uint32_t troisieme = essai.CreerNiveau(u"3EME");
  const uint32_t seconde = essai.CreerNiveau(u"2NDE");
  const uint32_t cap = essai.CreerOrientation(u"CAP");
  const uint32_t gt = essai.CreerOrientation(u"2nde GT");
  const uint32_t passage = essai.CreerNature(u"Passage", TypeOrigineCreationNature::OCN_Pre_Passage);
  const uint32_t secondeGt = Lier(essai, seconde, gt);
  const uint32_t troisiemeGt = Lier(essai, troisieme, gt, passage);
  const uint32_t troisiemeCap = Lier(essai, troisieme, cap, passage);
  EXPECT_THROW(Lier(essai, troisieme, cap), EExceptionCreationImpossible);
  EXPECT_THROW(Lier(essai, 0, cap), EExceptionReferencementInvalide);
  EXPECT_THROW(Lier(essai, seconde, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Lier(essai, seconde, cap, 42), EExceptionReferencementInvalide);
  TXiRelationOrientationNiveau& t = *essai.RelationsOrientationNiveau;
  TCardinalDynArray n;
  t.NumerosRelationsDeNiveau(troisieme, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{troisiemeCap, troisiemeGt}));
  t.NumerosRelationsDOrientation(gt, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{troisiemeGt, secondeGt}));
  t.NumerosOrientationsDeNiveau(troisieme, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{cap, gt}));
  t.NumerosRelationsDeNature(passage, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{troisiemeGt, troisiemeCap}));
  t.NumerosRelationsDeNature(0, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{secondeGt}));
  EXPECT_THROW(essai.Natures->Supprimer(passage), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_RelationOrientationNiveauTest
