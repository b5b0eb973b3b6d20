// The profession-situation pairs: one row per pair, both ends required, the
// lists by either end.
#include "tables/people/TableTrv_RelationProfessionSituation.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/ResponsablesEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"

namespace TableTrv_RelationProfessionSituationTest {

namespace {

uint32_t Creer(TResponsablesEssai& AEssai, uint32_t AProfession, uint32_t ASituation) {
  TypeRelationProfessionSituation relation;
  AEssai.RelationsProfessionSituation->InitialiserArticle(relation);
  relation.NumeroProfession = AProfession;
  relation.NumeroSituation = ASituation;
  return AEssai.RelationsProfessionSituation->Creer(relation);
}

}  // namespace

TEST(TableTrv_RelationProfessionSituation, PairesEtListes) {
  TResponsablesEssai essai;
  const uint32_t p1 = essai.CreerProfession(u"Cadre");
  const uint32_t p2 = essai.CreerProfession(u"Artisan");
  const uint32_t s1 = essai.CreerSituation(u"Occupé");
  const uint32_t s2 = essai.CreerSituation(u"Retraité");
  const uint32_t r1 = Creer(essai, p1, s2);
  const uint32_t r2 = Creer(essai, p1, s1);
  const uint32_t r3 = Creer(essai, p2, s1);
  EXPECT_THROW(Creer(essai, p1, s1), EExceptionCreationImpossible);
  EXPECT_EQ(Vecteur(essai.RelationsProfessionSituation->GetRelationsDeProfession(p1)), (std::vector<uint32_t>{r2, r1}));
  EXPECT_EQ(Vecteur(essai.RelationsProfessionSituation->GetRelationsDeSituation(s1)), (std::vector<uint32_t>{r2, r3}));
  EXPECT_TRUE(Vecteur(essai.RelationsProfessionSituation->GetRelationsDeSituation(99)).empty());
}

TEST(TableTrv_RelationProfessionSituation, DeuxBoutsObligatoires) {
  TResponsablesEssai essai;
  const uint32_t p = essai.CreerProfession(u"Cadre");
  const uint32_t s = essai.CreerSituation(u"Occupé");
  EXPECT_THROW(Creer(essai, p, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(essai, 0, s), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(essai, p, s + 5), EExceptionReferencementInvalide);
  const uint32_t r = Creer(essai, p, s);
  // A profession still named by a pair cannot go.
  EXPECT_THROW(essai.Professions->Supprimer(p), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(essai.RelationsProfessionSituation->Supprimer(r));
  EXPECT_TRUE(essai.Professions->Supprimer(p));
}

}  // namespace TableTrv_RelationProfessionSituationTest
