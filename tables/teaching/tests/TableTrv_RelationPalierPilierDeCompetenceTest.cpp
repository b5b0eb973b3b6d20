// The pillars of each level: one link per (level, pillar), one link per place
// of a level, required references, and the finders of links, pillars and
// common-base links.
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "foundation/TypeEnsemble.h"
#include "tables/teaching/tests/BaseCompetencesEssai.h"

namespace TableTrv_RelationPalierPilierDeCompetenceTest {

namespace {

class TableTrv_RelationPalierPilierDeCompetenceTest : public ::testing::Test {
 protected:
  TableTrv_RelationPalierPilierDeCompetenceTest() {
    FEssai.CreerPiliersSocle();
    FLangfranc = FEssai.Piliers->GetPilierLANGFRANC();
    FLve = FEssai.Piliers->GetPilierLVE();
    FMath = FEssai.Piliers->GetPilierMATH();
    FInfcom = FEssai.Piliers->GetPilierINFCOM();
    FP3 = FEssai.CreerPalier(u"P3", 3);
    FP4 = FEssai.CreerPalier(u"P4", 4);
    FP5 = FEssai.CreerPalier(u"P5", 5);
  }

  TBaseCompetencesEssai FEssai;
  uint32_t FLangfranc = 0, FLve = 0, FMath = 0, FInfcom = 0;
  uint32_t FP3 = 0, FP4 = 0, FP5 = 0;
};

TEST_F(TableTrv_RelationPalierPilierDeCompetenceTest, UneRelationParPaireEtParPlace) {
  const uint32_t r1 = FEssai.CreerRelation(FP3, FMath, 1);
  EXPECT_THROW(FEssai.CreerRelation(FP3, FMath, 2), EExceptionCreationImpossible);
  EXPECT_THROW(FEssai.CreerRelation(FP3, FLve, 1), EExceptionCreationImpossible);
  // The same pillar at another level, the same place in another level.
  const uint32_t r2 = FEssai.CreerRelation(FP4, FMath, 1);
  EXPECT_EQ(FEssai.Relations->NumeroRelation(FP3, FMath), r1);
  EXPECT_EQ(FEssai.Relations->NumeroRelation(FP4, FMath), r2);
  EXPECT_EQ(FEssai.Relations->NumeroRelation(FP5, FMath), 0u);
  EXPECT_EQ(FEssai.Relations->NumeroRelationDOrdre(FP4, 1), r2);
  EXPECT_EQ(FEssai.Relations->NumeroRelationDOrdre(FP4, 2), 0u);
}

TEST_F(TableTrv_RelationPalierPilierDeCompetenceTest, ReferencesObligatoires) {
  EXPECT_THROW(FEssai.CreerRelation(0, FMath, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelation(FP3, 0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelation(40, FMath, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelation(FP3, 40, 1), EExceptionReferencementInvalide);
  FEssai.CreerRelation(FP3, FMath, 1);
  EXPECT_THROW(FEssai.Paliers->Supprimer(FP3), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(FEssai.Piliers->Supprimer(FMath), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(FEssai.Paliers->Supprimer(FP5));
}

TEST_F(TableTrv_RelationPalierPilierDeCompetenceTest, IdentifiantExterneConditionnel) {
  TypeRelationPalierPilierDeCompetence relation;
  FEssai.Relations->InitialiserArticle(relation);
  relation.NumeroPalier = FP3;
  relation.NumeroPilierDeCompetence = FMath;
  relation.OrdreDansPalier = 1;
  relation.IdLPC = u"LPC";
  FEssai.Relations->Creer(relation);
  relation.NumeroPilierDeCompetence = FLve;
  relation.OrdreDansPalier = 2;
  EXPECT_THROW(FEssai.Relations->Creer(relation), EExceptionCreationImpossible);
  relation.IdLPC = u"";
  FEssai.Relations->Creer(relation);
  relation.NumeroPilierDeCompetence = FInfcom;
  relation.OrdreDansPalier = 3;
  FEssai.Relations->Creer(relation);
  EXPECT_EQ(FEssai.Relations->NbArticles(), 3u);
}

TEST_F(TableTrv_RelationPalierPilierDeCompetenceTest, ProchainOrdreDansPalier) {
  EXPECT_EQ(FEssai.Relations->ProchainOrdreDansPalier(FP3), 1);
  FEssai.CreerRelation(FP3, FMath, 5);
  FEssai.CreerRelation(FP3, FLve, 1);
  FEssai.CreerRelation(FP3, FInfcom, 2);
  FEssai.CreerRelation(FP4, FInfcom, 9);
  EXPECT_EQ(FEssai.Relations->ProchainOrdreDansPalier(FP3), 6);
  EXPECT_EQ(FEssai.Relations->ProchainOrdreDansPalier(FP4), 10);
  EXPECT_EQ(FEssai.Relations->ProchainOrdreDansPalier(FP5), 1);
}

TEST_F(TableTrv_RelationPalierPilierDeCompetenceTest, RelationsDePalierEtDePilier) {
  const uint32_t r1 = FEssai.CreerRelation(FP4, FMath, 3);
  const uint32_t r2 = FEssai.CreerRelation(FP3, FMath, 2);
  const uint32_t r3 = FEssai.CreerRelation(FP3, FLve, 1, true);
  const uint32_t r4 = FEssai.CreerRelation(FP3, FInfcom, 7);
  EXPECT_EQ(NumerosCompetences(FEssai.Relations->NumerosRelationsDePalier(FP3)),
            NumerosCompetences(TCardinalDynArray{r3, r2, r4}));
  EXPECT_EQ(NumerosCompetences(FEssai.Relations->NumerosPiliersDePalier(FP3)),
            NumerosCompetences(TCardinalDynArray{FLve, FMath, FInfcom}));
  // By level number.
  EXPECT_EQ(NumerosCompetences(FEssai.Relations->NumerosRelationsDePilier(FMath)),
            NumerosCompetences(TCardinalDynArray{r2, r1}));
  EXPECT_EQ(NumerosCompetences(FEssai.Relations->NumerosRelationsDePalier(FP5)), "[]");
  EXPECT_TRUE(FEssai.Relations->EstAvecSousItems(r3));
  EXPECT_FALSE(FEssai.Relations->EstAvecSousItems(r2));
  EXPECT_FALSE(FEssai.Relations->EstAvecSousItems(0));
  EXPECT_FALSE(FEssai.Relations->EstAvecSousItems(99));
  EXPECT_TRUE(FEssai.Relations->EstAvecSousItemsPalierPilier(FP3, FLve));
  EXPECT_FALSE(FEssai.Relations->EstAvecSousItemsPalierPilier(FP5, FLve));
}

TEST_F(TableTrv_RelationPalierPilierDeCompetenceTest, RelationsSocleP3) {
  // Every pillar of the common base but MATH is linked with P3.
  const TCardinalDynArray socle = TCardinalDynArray{FEssai.Piliers->GetPilierAUTOINI(), FEssai.Piliers->GetPilierCIVIQ(),
                                                    FEssai.Piliers->GetPilierHUMAN(), FInfcom, FLve, FLangfranc};
  TypeEnsembleCardinal attendues;
  int32_t ordre = 1;
  for (uint32_t pilier : socle) attendues.Ajouter(FEssai.CreerRelation(FP3, pilier, ordre++));
  FEssai.CreerRelation(FP4, FMath, 1);
  const uint32_t csct = FEssai.CreerPilier(cCodePilierCSCT, 8);
  FEssai.CreerRelation(FP3, csct, ordre++);
  const TCardinalDynArray relations = FEssai.Relations->NumerosRelationsSocleP3();
  EXPECT_EQ(relations.Length(), 6);
  EXPECT_EQ(NumerosCompetences(relations), NumerosCompetences(attendues.VersTableau()));
}

TEST_F(TableTrv_RelationPalierPilierDeCompetenceTest, RelationsSocleSansPalierP3) {
  FEssai.CreerRelation(FP4, FMath, 1);
  EXPECT_TRUE(FEssai.Paliers->Supprimer(FP3));
  EXPECT_EQ(FEssai.Relations->NumerosRelationsSocleP3().Length(), 0);
}

TEST_F(TableTrv_RelationPalierPilierDeCompetenceTest, RelationsP4EtP5) {
  const uint32_t lveP5 = FEssai.CreerRelation(FP5, FLve, 1);
  FEssai.CreerRelation(FP4, FMath, 1);
  const uint32_t infcomP4 = FEssai.CreerRelation(FP4, FInfcom, 2);
  FEssai.CreerRelation(FP3, FLve, 1);
  EXPECT_EQ(NumerosCompetences(FEssai.Relations->NumerosRelationsP4EtP5()),
            NumerosCompetences(TCardinalDynArray{lveP5, infcomP4}));
  const uint32_t lveP4 = FEssai.CreerRelation(FP4, FLve, 3);
  EXPECT_EQ(NumerosCompetences(FEssai.Relations->NumerosRelationsP4EtP5()),
            NumerosCompetences(TCardinalDynArray{lveP5, infcomP4, lveP4}));
}

TEST_F(TableTrv_RelationPalierPilierDeCompetenceTest, ImporteesEnLectureSeule) {
  TypeRelationPalierPilierDeCompetence relation;
  const struct {
    uint32_t pilier;
    bool lectureSeule;
    bool depuisXML;
  } cas[] = {{FMath, true, true}, {FLve, true, false}, {FInfcom, false, true}, {FLangfranc, true, true}};
  TypeListeCardinal numeros;
  int32_t ordre = 1;
  for (const auto& k : cas) {
    FEssai.Relations->InitialiserArticle(relation);
    relation.NumeroPalier = FP3;
    relation.NumeroPilierDeCompetence = k.pilier;
    relation.OrdreDansPalier = ordre++;
    relation.LectureSeule = k.lectureSeule;
    relation.DepuisXML = k.depuisXML;
    numeros.Ajouter(FEssai.Relations->Creer(relation));
  }
  EXPECT_EQ(NumerosCompetences(FEssai.Relations->NumerosRelationsImporteesEnLectureSeule()),
            NumerosCompetences(TCardinalDynArray{numeros.Element(0), numeros.Element(3)}));
}

}  // namespace

}  // namespace TableTrv_RelationPalierPilierDeCompetenceTest
