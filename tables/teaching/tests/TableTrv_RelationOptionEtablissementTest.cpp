// The options each establishment offers, as speciality-option rows: a pair
// linked once, both sides required, a named establishment kept, the finders.
#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"
#include "tables/teaching/tests/OrientationsEssai.h"

namespace TableTrv_RelationOptionEtablissementTest {

namespace {

uint32_t Lier(TOrientationsEssai& AEssai, uint32_t ARelation, uint32_t AEtablissement) {
  TypeRelationOptionEtablissement relation;
  AEssai.RelationsOptionEtablissement->InitialiserArticle(relation);
  relation.NumeroRelationSpecialiteOption = ARelation;
  relation.NumeroEtablissement = AEtablissement;
  return AEssai.RelationsOptionEtablissement->Creer(relation);
}

uint32_t LierSpecialiteOption(TOrientationsEssai& AEssai, uint32_t ASpecialite, uint32_t AOption) {
  TypeRelationSpecialiteOption relation;
  AEssai.RelationsSpecialiteOption->InitialiserArticle(relation);
  relation.NumeroSpecialite = ASpecialite;
  relation.NumeroOption = AOption;
  return AEssai.RelationsSpecialiteOption->Creer(relation);
}

}  // namespace

TEST(TableTrv_RelationOptionEtablissement, LiensEtRecherches) {
  TOrientationsEssai essai;
  const uint32_t specialite = essai.CreerSpecialite(essai.CreerOrientation(u"Bac pro"), u"Vente");
  const uint32_t latin = LierSpecialiteOption(essai, specialite, essai.CreerOption(u"Latin"));
  const uint32_t grec = LierSpecialiteOption(essai, specialite, essai.CreerOption(u"Grec"));
  const uint32_t hugo = essai.CreerEtablissement(u"Lycée Hugo");
  const uint32_t zola = essai.CreerEtablissement(u"Lycée Zola");
  const uint32_t grecZola = Lier(essai, grec, zola);
  const uint32_t latinZola = Lier(essai, latin, zola);
  const uint32_t latinHugo = Lier(essai, latin, hugo);
  EXPECT_THROW(Lier(essai, latin, hugo), EExceptionCreationImpossible);
  EXPECT_THROW(Lier(essai, 0, hugo), EExceptionReferencementInvalide);
  EXPECT_THROW(Lier(essai, latin, 0), EExceptionReferencementInvalide);
  TXiRelationOptionEtablissement& t = *essai.RelationsOptionEtablissement;
  TCardinalDynArray n;
  t.NumerosRelationsDeRelationSpecialiteOption(latin, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{latinHugo, latinZola}));
  t.NumerosRelationsDEtablissement(zola, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{latinZola, grecZola}));
  t.NumerosEtablissementsDeRelationSpecialiteOption(latin, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{hugo, zola}));
  // An establishment named by a row is kept until the row goes.
  EXPECT_THROW(essai.E.X->Etablissements->Supprimer(hugo), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.RelationsSpecialiteOption->Supprimer(latin), EExceptionReferencementArticleSurSuppression);
  t.Supprimer(latinHugo);
  EXPECT_TRUE(essai.E.X->Etablissements->Supprimer(hugo));
}

}  // namespace TableTrv_RelationOptionEtablissementTest
