// The specialities each establishment offers: a pair linked once, both sides
// required, the finders.
#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"
#include "tables/teaching/tests/OrientationsEssai.h"

namespace TableTrv_RelationSpecialiteEtablissementTest {

namespace {

uint32_t Lier(TOrientationsEssai& AEssai, uint32_t ASpecialite, uint32_t AEtablissement) {
  TypeRelationSpecialiteEtablissement relation;
  AEssai.RelationsSpecialiteEtablissement->InitialiserArticle(relation);
  relation.NumeroSpecialite = ASpecialite;
  relation.NumeroEtablissement = AEtablissement;
  return AEssai.RelationsSpecialiteEtablissement->Creer(relation);
}

}  // namespace

TEST(TableTrv_RelationSpecialiteEtablissement, LiensEtRecherches) {
  TOrientationsEssai essai;
  const uint32_t orientation = essai.CreerOrientation(u"Bac pro");
  const uint32_t vente = essai.CreerSpecialite(orientation, u"Vente");
  const uint32_t accueil = essai.CreerSpecialite(orientation, u"Accueil");
  const uint32_t hugo = essai.CreerEtablissement(u"Lycée Hugo");
  const uint32_t zola = essai.CreerEtablissement(u"Lycée Zola");
  const uint32_t accueilZola = Lier(essai, accueil, zola);
  const uint32_t venteZola = Lier(essai, vente, zola);
  const uint32_t venteHugo = Lier(essai, vente, hugo);
  EXPECT_THROW(Lier(essai, vente, hugo), EExceptionCreationImpossible);
  EXPECT_THROW(Lier(essai, 0, hugo), EExceptionReferencementInvalide);
  EXPECT_THROW(Lier(essai, vente, 0), EExceptionReferencementInvalide);
  TXiRelationSpecialiteEtablissement& t = *essai.RelationsSpecialiteEtablissement;
  TCardinalDynArray n;
  t.NumerosRelationsDeSpecialite(vente, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{venteHugo, venteZola}));
  t.NumerosRelationsDEtablissement(zola, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{venteZola, accueilZola}));
  t.NumerosEtablissementsDeSpecialite(vente, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{hugo, zola}));
  EXPECT_THROW(essai.Specialites->Supprimer(accueil), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_RelationSpecialiteEtablissementTest
