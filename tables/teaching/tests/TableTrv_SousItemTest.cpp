// The sub-items of a competence: labels unique per competence, one sub-item
// per place, codes unique when present, identifiers unique, an optional
// competence, and the finders up to the element and the pillar.
#include "tables/marks/TableTrv_SousItem.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/BaseCompetencesEssai.h"

namespace TableTrv_SousItemTest {

namespace {

class TableTrv_SousItemTest : public ::testing::Test {
 protected:
  TableTrv_SousItemTest() {
    FMath = FEssai.CreerPilier(cCodePilierMATH, 1);
    FP3 = FEssai.CreerPalier(u"P3", 3);
    FElement2 = FEssai.CreerElement(FMath, FP3, 2);
    FElement1 = FEssai.CreerElement(FMath, FP3, 1);
    FCompetence2 = FEssai.CreerCompetence(FElement1, 2, u"C2");
    FCompetence1 = FEssai.CreerCompetence(FElement1, 1, u"C1");
    FCompetence3 = FEssai.CreerCompetence(FElement2, 1, u"C3");
  }

  TBaseCompetencesEssai FEssai;
  uint32_t FMath = 0, FP3 = 0, FElement1 = 0, FElement2 = 0;
  uint32_t FCompetence1 = 0, FCompetence2 = 0, FCompetence3 = 0;
};

TEST_F(TableTrv_SousItemTest, ClesUniques) {
  FEssai.CreerSousItem(FCompetence1, 1, u"Calculer", u"S1", u"K1");
  // Same label in the competence (compared without case), same place, same
  // identifier, same code.
  EXPECT_THROW(FEssai.CreerSousItem(FCompetence1, 2, u"calculer", u"S2"), EExceptionCreationImpossible);
  EXPECT_THROW(FEssai.CreerSousItem(FCompetence1, 1, u"Mesurer", u"S2"), EExceptionCreationImpossible);
  EXPECT_THROW(FEssai.CreerSousItem(FCompetence1, 2, u"Mesurer", u"S1"), EExceptionCreationImpossible);
  EXPECT_THROW(FEssai.CreerSousItem(FCompetence1, 2, u"Mesurer", u"S2", u"K1"), EExceptionCreationImpossible);
  // The same label in another competence; several sub-items without code.
  EXPECT_NE(FEssai.CreerSousItem(FCompetence2, 1, u"Calculer", u"S2"), 0u);
  EXPECT_NE(FEssai.CreerSousItem(FCompetence2, 2, u"Mesurer", u"S3"), 0u);
  EXPECT_NE(FEssai.CreerSousItem(FCompetence2, 3, u"Tracer", u"S4"), 0u);
  EXPECT_EQ(FEssai.SousItems->NbArticles(), 4u);
}

TEST_F(TableTrv_SousItemTest, CompetenceFacultative) {
  // A sub-item of no competence is accepted; the number is checked otherwise.
  EXPECT_NE(FEssai.CreerSousItem(0, 1, u"Libre", u"S1"), 0u);
  EXPECT_THROW(FEssai.CreerSousItem(88, 1, u"Perdu", u"S2"), EExceptionReferencementInvalide);
  FEssai.CreerSousItem(FCompetence1, 1, u"Calculer", u"S3");
  EXPECT_THROW(FEssai.Competences->Supprimer(FCompetence1), EExceptionReferencementArticleSurSuppression);
  // Teacher and staff numbers are not references: nothing checks them.
  TypeSousItem sousItem;
  FEssai.SousItems->InitialiserArticle(sousItem);
  sousItem.NumeroCompetence = FCompetence2;
  sousItem.Libelle = u"Personnel";
  sousItem.IdSousItem = u"S4";
  sousItem.NumeroProfesseur = 999;
  sousItem.NumeroPersonnel = 998;
  EXPECT_NE(FEssai.SousItems->Creer(sousItem), 0u);
}

TEST_F(TableTrv_SousItemTest, RecherchesParCodeOrdreEtIdentifiant) {
  const uint32_t s1 = FEssai.CreerSousItem(FCompetence1, 1, u"Calculer", u"S1", u"K1");
  const uint32_t s2 = FEssai.CreerSousItem(FCompetence1, 2, u"Mesurer", u"S2");
  FEssai.CreerSousItem(FCompetence2, 1, u"Tracer", u"S3");
  EXPECT_EQ(FEssai.SousItems->NumeroSousItemDeCode(u"K1"), s1);
  // Rows without code are not in the conditional index.
  EXPECT_EQ(FEssai.SousItems->NumeroSousItemDeCode(u""), 0u);
  EXPECT_EQ(FEssai.SousItems->NumeroSousItemDeCode(u"K2"), 0u);
  EXPECT_EQ(FEssai.SousItems->NumeroSousItemDOrdre(FCompetence1, 2), s2);
  EXPECT_EQ(FEssai.SousItems->NumeroSousItemDOrdre(FCompetence3, 2), 0u);
  EXPECT_EQ(FEssai.SousItems->NumeroSousItemDIdSousItem(u"S2"), s2);
  EXPECT_EQ(FEssai.SousItems->NumeroSousItemDIdSousItem(u"S9"), 0u);
}

TEST_F(TableTrv_SousItemTest, SousItemsDeCompetenceEtDePilier) {
  const uint32_t a3 = FEssai.CreerSousItem(FCompetence1, 3, u"A3", u"S1");
  const uint32_t c1 = FEssai.CreerSousItem(FCompetence3, 1, u"C1", u"S2");
  const uint32_t a1 = FEssai.CreerSousItem(FCompetence1, 1, u"A1", u"S3");
  const uint32_t b1 = FEssai.CreerSousItem(FCompetence2, 1, u"B1", u"S4");
  const uint32_t a2 = FEssai.CreerSousItem(FCompetence1, 2, u"A2", u"S5");
  EXPECT_EQ(NumerosCompetences(FEssai.SousItems->NumerosSousItemsDeCompetence(FCompetence1)),
            NumerosCompetences(TCardinalDynArray{a1, a2, a3}));
  EXPECT_EQ(NumerosCompetences(FEssai.SousItems->NumerosSousItems(FCompetence1)),
            NumerosCompetences(TCardinalDynArray{a1, a2, a3}));
  EXPECT_EQ(NumerosCompetences(FEssai.SousItems->NumerosSousItems(FCompetence3)),
            NumerosCompetences(TCardinalDynArray{c1}));
  // Competence after competence (element 1: competences 1 and 2, then
  // element 2: competence 3).
  EXPECT_EQ(NumerosCompetences(FEssai.SousItems->NumerosSousItemsDePilier(FMath, FP3)),
            NumerosCompetences(TCardinalDynArray{a1, a2, a3, b1, c1}));
  EXPECT_EQ(NumerosCompetences(FEssai.SousItems->NumerosSousItemsDePilier(FMath, 0)), "[]");
}

TEST_F(TableTrv_SousItemTest, OptionnelElementEtPilier) {
  TypeSousItem sousItem;
  FEssai.SousItems->InitialiserArticle(sousItem);
  sousItem.NumeroCompetence = FCompetence3;
  sousItem.Libelle = u"Option";
  sousItem.IdSousItem = u"S1";
  sousItem.Optionnel = true;
  const uint32_t optionnel = FEssai.SousItems->Creer(sousItem);
  const uint32_t libre = FEssai.CreerSousItem(0, 1, u"Libre", u"S2");
  EXPECT_TRUE(FEssai.SousItems->EstOptionnel(optionnel));
  EXPECT_FALSE(FEssai.SousItems->EstOptionnel(libre));
  EXPECT_FALSE(FEssai.SousItems->EstOptionnel(0));
  EXPECT_FALSE(FEssai.SousItems->EstOptionnel(50));
  EXPECT_EQ(FEssai.SousItems->NumeroElementDeSousItem(optionnel), FElement2);
  EXPECT_EQ(FEssai.SousItems->NumeroElementDeSousItem(libre), 0u);
  EXPECT_EQ(FEssai.SousItems->NumeroElementDeSousItem(50), 0u);
  EXPECT_EQ(FEssai.SousItems->NumeroPilierDeSousItem(optionnel), FMath);
  EXPECT_EQ(FEssai.SousItems->NumeroPilierDeSousItem(libre), 0u);
  EXPECT_EQ(FEssai.SousItems->NumeroPilierDeSousItem(0), 0u);
}

}  // namespace

}  // namespace TableTrv_SousItemTest
