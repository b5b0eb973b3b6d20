// The competences of an element: one per place, identifiers unique (the
// empty one included), the conditional IdLPC index, the finders, the walk of
// a pillar's competences at a level and the equality test of records.
#include "tables/marks/TableTrv_Competence.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/BaseCompetencesEssai.h"

namespace TableTrv_CompetenceTest {

namespace {

class TableTrv_CompetenceTest : public ::testing::Test {
 protected:
  TableTrv_CompetenceTest() {
    FMath = FEssai.CreerPilier(cCodePilierMATH, 1);
    FLve = FEssai.CreerPilier(cCodePilierLVE, 2);
    FP3 = FEssai.CreerPalier(u"P3", 3);
    FP4 = FEssai.CreerPalier(u"P4", 4);
    FElementB = FEssai.CreerElement(FMath, FP3, 2);
    FElementA = FEssai.CreerElement(FMath, FP3, 1);
    FElementLve = FEssai.CreerElement(FLve, FP3, 1);
    FElementP4 = FEssai.CreerElement(FMath, FP4, 1);
  }

  TBaseCompetencesEssai FEssai;
  uint32_t FMath = 0, FLve = 0, FP3 = 0, FP4 = 0;
  uint32_t FElementA = 0, FElementB = 0, FElementLve = 0, FElementP4 = 0;
};

TEST_F(TableTrv_CompetenceTest, ClesUniques) {
  const uint32_t c1 = FEssai.CreerCompetence(FElementA, 1, u"C1");
  EXPECT_THROW(FEssai.CreerCompetence(FElementA, 1, u"C2"), EExceptionCreationImpossible);
  EXPECT_THROW(FEssai.CreerCompetence(FElementB, 1, u"C1"), EExceptionCreationImpossible);
  // An empty identifier is a key like another: only one competence has it.
  const uint32_t vide = FEssai.CreerCompetence(FElementA, 2, u"");
  EXPECT_THROW(FEssai.CreerCompetence(FElementA, 3, u""), EExceptionCreationImpossible);
  EXPECT_EQ(FEssai.Competences->NumeroCompetenceDIdCompetence(u"C1"), c1);
  EXPECT_EQ(FEssai.Competences->NumeroCompetenceDIdCompetence(u""), vide);
  EXPECT_EQ(FEssai.Competences->NumeroCompetenceDIdCompetence(u"C9"), 0u);
  EXPECT_EQ(FEssai.Competences->NumeroCompetenceDElementOrdre(FElementA, 2), vide);
  EXPECT_EQ(FEssai.Competences->NumeroCompetenceDElementOrdre(FElementB, 2), 0u);
}

TEST_F(TableTrv_CompetenceTest, IdentifiantExterne) {
  const uint32_t avec = FEssai.CreerCompetence(FElementA, 1, u"C1", u"", u"LPC-7");
  EXPECT_THROW(FEssai.CreerCompetence(FElementA, 2, u"C2", u"", u"LPC-7"), EExceptionCreationImpossible);
  // Rows without IdLPC are out of its index, and several may exist.
  FEssai.CreerCompetence(FElementA, 2, u"C2");
  FEssai.CreerCompetence(FElementA, 3, u"C3");
  EXPECT_EQ(FEssai.Competences->NumeroCompetenceDIdLPC(u"LPC-7"), avec);
  EXPECT_EQ(FEssai.Competences->NumeroCompetenceDIdLPC(u""), 0u);
  EXPECT_EQ(FEssai.Competences->NumeroCompetenceDIdLPC(u"LPC-8"), 0u);
}

TEST_F(TableTrv_CompetenceTest, ReferenceObligatoire) {
  EXPECT_THROW(FEssai.CreerCompetence(0, 1, u"C1"), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerCompetence(77, 1, u"C1"), EExceptionReferencementInvalide);
  FEssai.CreerCompetence(FElementA, 1, u"C1");
  EXPECT_THROW(FEssai.Elements->Supprimer(FElementA), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(FEssai.Elements->Supprimer(FElementB));
}

TEST_F(TableTrv_CompetenceTest, CompetencesDElementEtDePilier) {
  const uint32_t a2 = FEssai.CreerCompetence(FElementA, 2, u"A2", u"a");
  const uint32_t b1 = FEssai.CreerCompetence(FElementB, 1, u"B1");
  const uint32_t a1 = FEssai.CreerCompetence(FElementA, 1, u"A1", u"c");
  const uint32_t a3 = FEssai.CreerCompetence(FElementA, 3, u"A3", u"b");
  FEssai.CreerCompetence(FElementLve, 1, u"L1");
  FEssai.CreerCompetence(FElementP4, 1, u"P1");
  EXPECT_EQ(NumerosCompetences(FEssai.Competences->NumerosCompetencesDElement(FElementA)),
            NumerosCompetences(TCardinalDynArray{a1, a2, a3}));
  EXPECT_EQ(NumerosCompetences(FEssai.Competences->NumerosCompetencesParCode(FElementA)),
            NumerosCompetences(TCardinalDynArray{a2, a3, a1}));
  // Element by element in their order (A before B), each by its order.
  EXPECT_EQ(NumerosCompetences(FEssai.Competences->NumerosCompetencesDePilier(FMath, FP3)),
            NumerosCompetences(TCardinalDynArray{a1, a2, a3, b1}));
  EXPECT_EQ(NumerosCompetences(FEssai.Competences->NumerosCompetencesDePilier(FLve, FP4)), "[]");
}

TEST_F(TableTrv_CompetenceTest, PilierEtPalierDeCompetence) {
  const uint32_t competence = FEssai.CreerCompetence(FElementP4, 1, u"C1");
  EXPECT_EQ(FEssai.Competences->NumeroPilierDeLaCompetence(competence), FMath);
  EXPECT_EQ(FEssai.Competences->NumeroPalierDeCompetence(competence), FP4);
  EXPECT_EQ(FEssai.Competences->NumeroPilierDeLaCompetence(0), 0u);
  EXPECT_EQ(FEssai.Competences->NumeroPalierDeCompetence(0), 0u);
  EXPECT_EQ(FEssai.Competences->NumeroPilierDeLaCompetence(42), 0u);
  EXPECT_EQ(FEssai.Competences->NumeroPalierDeCompetence(42), 0u);
}

TEST_F(TableTrv_CompetenceTest, ModifiableCommeLePilierDeSonElement) {
  const uint32_t competence = FEssai.CreerCompetence(FElementA, 1, u"C1");
  EXPECT_TRUE(FEssai.Competences->EstModifiable(competence));
  EXPECT_TRUE(FEssai.Competences->EstSupprimable(competence));
  EXPECT_FALSE(FEssai.Competences->EstModifiable(0));
  EXPECT_FALSE(FEssai.Competences->EstSupprimable(9));
  EXPECT_TRUE(FEssai.Competences->Supprimer(competence));
  EXPECT_TRUE(FEssai.Elements->Supprimer(FElementA));
}

TEST(TableTrv_CompetenceEgalite, DepuisXMLNeComptePas) {
  TypeCompetence a{};
  a.Ident = 4;
  a.NumeroElementPilierDeCompetence = 2;
  a.Ordre = 3;
  a.CodeReference = u"C.1";
  a.Libelle = u"Lire";
  a.IdCompetence = u"ID";
  a.IdLPC = u"LPC";
  TypeCompetence b = a;
  b.DepuisXML = true;
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  const struct {
    const char* nom;
    void (*changer)(TypeCompetence&);
  } cas[] = {
      {"Ident", [](TypeCompetence& c) { c.Ident = 5; }},
      {"NumeroElementPilierDeCompetence", [](TypeCompetence& c) { c.NumeroElementPilierDeCompetence = 1; }},
      {"Ordre", [](TypeCompetence& c) { c.Ordre = 1; }},
      {"CodeReference", [](TypeCompetence& c) { c.CodeReference = u"c.1"; }},
      {"Libelle", [](TypeCompetence& c) { c.Libelle = u"lire"; }},
      {"IdCompetence", [](TypeCompetence& c) { c.IdCompetence = u""; }},
      {"IdLPC", [](TypeCompetence& c) { c.IdLPC = u"LPC2"; }},
  };
  for (const auto& k : cas) {
    TypeCompetence c = a;
    k.changer(c);
    EXPECT_TRUE(a != c) << k.nom;
    EXPECT_FALSE(a == c) << k.nom;
  }
}

}  // namespace

}  // namespace TableTrv_CompetenceTest
