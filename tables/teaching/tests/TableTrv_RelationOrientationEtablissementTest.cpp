// The orientations each establishment offers: a pair linked once, both sides
// required, the finders.
#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/teaching/tests/OrientationsEssai.h"

namespace TableTrv_RelationOrientationEtablissementTest {

namespace {

uint32_t Lier(TOrientationsEssai& AEssai, uint32_t AOrientation, uint32_t AEtablissement) {
  TypeRelationOrientationEtablissement relation;
  AEssai.RelationsOrientationEtablissement->InitialiserArticle(relation);
  relation.NumeroOrientation = AOrientation;
  relation.NumeroEtablissement = AEtablissement;
  return AEssai.RelationsOrientationEtablissement->Creer(relation);
}

}  // namespace

TEST(TableTrv_RelationOrientationEtablissement, LiensEtRecherches) {
  TOrientationsEssai essai;
  const uint32_t cap = essai.CreerOrientation(u"CAP");
  const uint32_t bac = essai.CreerOrientation(u"Bac pro");
  const uint32_t hugo = essai.CreerEtablissement(u"Lycée Hugo");
  const uint32_t zola = essai.CreerEtablissement(u"Lycée Zola");
  const uint32_t bacZola = Lier(essai, bac, zola);
  const uint32_t capZola = Lier(essai, cap, zola);
  const uint32_t capHugo = Lier(essai, cap, hugo);
  EXPECT_THROW(Lier(essai, cap, hugo), EExceptionCreationImpossible);
  EXPECT_THROW(Lier(essai, 0, hugo), EExceptionReferencementInvalide);
  EXPECT_THROW(Lier(essai, cap, 0), EExceptionReferencementInvalide);
  TXiRelationOrientationEtablissement& t = *essai.RelationsOrientationEtablissement;
  TCardinalDynArray n;
  t.NumerosRelationsDOrientation(cap, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{capHugo, capZola}));
  t.NumerosRelationsDEtablissement(zola, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{capZola, bacZola}));
  t.NumerosEtablissementsDOrientation(cap, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{hugo, zola}));
  t.NumerosEtablissementsDOrientation(99, n);
  EXPECT_TRUE(Vecteur(n).empty());
  EXPECT_THROW(essai.Orientations->Supprimer(bac), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_RelationOrientationEtablissementTest
