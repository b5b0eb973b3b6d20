// The first languages each establishment teaches: a pair linked once, both
// sides required, the finders.
#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"
#include "tables/teaching/tests/OrientationsEssai.h"

namespace TableTrv_RelationEtablissementLV1Test {

namespace {

uint32_t Lier(TOrientationsEssai& AEssai, uint32_t AEtablissement, uint32_t ALV1) {
  TypeRelationEtablissementLV1 relation;
  AEssai.RelationsEtablissementLV1->InitialiserArticle(relation);
  relation.NumeroEtablissement = AEtablissement;
  relation.NumeroLV1 = ALV1;
  return AEssai.RelationsEtablissementLV1->Creer(relation);
}

}  // namespace

TEST(TableTrv_RelationEtablissementLV1, LiensEtRecherches) {
  TOrientationsEssai essai;
  const uint32_t hugo = essai.CreerEtablissement(u"Lycée Hugo");
  const uint32_t zola = essai.CreerEtablissement(u"Lycée Zola");
  const uint32_t anglais = essai.CreerLV1(u"Anglais");
  const uint32_t allemand = essai.CreerLV1(u"Allemand");
  const uint32_t zolaAllemand = Lier(essai, zola, allemand);
  const uint32_t hugoAllemand = Lier(essai, hugo, allemand);
  const uint32_t hugoAnglais = Lier(essai, hugo, anglais);
  EXPECT_THROW(Lier(essai, hugo, anglais), EExceptionCreationImpossible);
  EXPECT_THROW(Lier(essai, 0, anglais), EExceptionReferencementInvalide);
  EXPECT_THROW(Lier(essai, hugo, 0), EExceptionReferencementInvalide);
  TXiRelationEtablissementLV1& t = *essai.RelationsEtablissementLV1;
  TCardinalDynArray n;
  t.NumerosRelationsDEtablissement(hugo, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{hugoAnglais, hugoAllemand}));
  t.NumerosRelationsDeLV1(allemand, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{hugoAllemand, zolaAllemand}));
  t.NumerosLV1DEtablissement(hugo, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{anglais, allemand}));
  EXPECT_THROW(essai.LV1->Supprimer(anglais), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_RelationEtablissementLV1Test
