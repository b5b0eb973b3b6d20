// The options each speciality allows: a pair linked once, both sides
// required, the finders by speciality, by option and by pair.
#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/teaching/tests/OrientationsEssai.h"

namespace TableTrv_RelationSpecialiteOptionTest {

namespace {

uint32_t Lier(TOrientationsEssai& AEssai, uint32_t ASpecialite, uint32_t AOption) {
  TypeRelationSpecialiteOption relation;
  AEssai.RelationsSpecialiteOption->InitialiserArticle(relation);
  relation.NumeroSpecialite = ASpecialite;
  relation.NumeroOption = AOption;
  return AEssai.RelationsSpecialiteOption->Creer(relation);
}

}  // namespace

TEST(TableTrv_RelationSpecialiteOption, PaireUniqueEtReferences) {
  TOrientationsEssai essai;
  const uint32_t specialite = essai.CreerSpecialite(essai.CreerOrientation(u"Bac pro"), u"Vente");
  const uint32_t latin = essai.CreerOption(u"Latin");
  const uint32_t grec = essai.CreerOption(u"Grec");
  const uint32_t relation = Lier(essai, specialite, latin);
  EXPECT_THROW(Lier(essai, specialite, latin), EExceptionCreationImpossible);
  EXPECT_NE(Lier(essai, specialite, grec), relation);
  EXPECT_THROW(Lier(essai, 0, latin), EExceptionReferencementInvalide);
  EXPECT_THROW(Lier(essai, specialite, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Options->Supprimer(latin), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(essai.RelationsSpecialiteOption->NumeroRelation(specialite, latin), relation);
  EXPECT_EQ(essai.RelationsSpecialiteOption->NumeroRelation(specialite, essai.CreerOption(u"Arts")), 0u);
  EXPECT_EQ(essai.RelationsSpecialiteOption->NumeroRelation(99, latin), 0u);
}

TEST(TableTrv_RelationSpecialiteOption, Recherches) {
  TOrientationsEssai essai;
  const uint32_t orientation = essai.CreerOrientation(u"Bac pro");
  const uint32_t vente = essai.CreerSpecialite(orientation, u"Vente");
  const uint32_t accueil = essai.CreerSpecialite(orientation, u"Accueil");
  std::vector<uint32_t> options;
  for (const char16_t* nom : {u"O1", u"O2", u"O3", u"O4", u"O5", u"O6", u"O7"})
    options.push_back(essai.CreerOption(nom));
  const uint32_t o3 = options[2];
  const uint32_t o7 = options[6];
  const uint32_t r7 = Lier(essai, vente, o7);
  const uint32_t r3 = Lier(essai, vente, o3);
  const uint32_t a3 = Lier(essai, accueil, o3);
  TXiRelationSpecialiteOption& t = *essai.RelationsSpecialiteOption;
  TCardinalDynArray n;
  t.NumerosOptionsDeSpecialite(vente, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{o3, o7}));
  t.NumerosOptionsDeSpecialite(essai.CreerSpecialite(orientation, u"Sans option"), n);
  EXPECT_TRUE(Vecteur(n).empty());
  t.NumerosRelationsDeSpecialite(vente, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{r3, r7}));
  t.NumerosRelationsDOption(o3, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{r3, a3}));
  t.NumerosRelationsDOption(options[0], n);
  EXPECT_TRUE(Vecteur(n).empty());
}

}  // namespace TableTrv_RelationSpecialiteOptionTest
