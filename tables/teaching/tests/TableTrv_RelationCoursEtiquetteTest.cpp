// The labels of courses by week: one label per course and week, the finders
// and the single label over a set of weeks.
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/ContraintesEssai.h"

namespace TableTrv_RelationCoursEtiquetteTest {

namespace {

class TableTrv_RelationCoursEtiquetteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FCours = FEssai.Base.CreerCours();
    FAutreCours = FEssai.Base.CreerCours();
    FX = FEssai.CreerEtiquette(u"Annulé");
    FY = FEssai.CreerEtiquette(u"Déplacé");
  }

  TContraintesEssai FEssai;
  uint32_t FCours = 0, FAutreCours = 0, FX = 0, FY = 0;
};

TypeDomaine Semaines(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine = DomaineVide;
  for (uint8_t semaine : ASemaines) domaine.Inclure(semaine);
  return domaine;
}

}  // namespace

TEST_F(TableTrv_RelationCoursEtiquetteTest, UneEtiquetteParSemaine) {
  const uint32_t r5 = FEssai.CreerRelationEtiquette(FCours, FX, 5);
  EXPECT_THROW(FEssai.CreerRelationEtiquette(FCours, FY, 5), EExceptionCreationImpossible);
  const uint32_t r3 = FEssai.CreerRelationEtiquette(FCours, FY, 3);
  const uint32_t autre = FEssai.CreerRelationEtiquette(FAutreCours, FX, 1);
  auto& relations = *FEssai.RelationsEtiquette;
  EXPECT_EQ(relations.NumeroRelation(FCours, 5), r5);
  EXPECT_EQ(relations.NumeroRelation(FCours, 4), 0u);
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDeCours(FCours)), (std::vector<uint32_t>{r3, r5}));
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDEtiquette(FX)), (std::vector<uint32_t>{r5, autre}));
  EXPECT_THROW(FEssai.CreerRelationEtiquette(FCours, FY + 1, 7), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelationEtiquette(0, FY, 7), EExceptionReferencementInvalide);
}

TEST_F(TableTrv_RelationCoursEtiquetteTest, EtiquetteUniqueSurDomaine) {
  auto& relations = *FEssai.RelationsEtiquette;
  FEssai.CreerRelationEtiquette(FCours, FX, 3);
  uint32_t etiquette = 99;
  // Week 5 has no label.
  EXPECT_FALSE(relations.EtiquetteUniqueSurDomaine(FCours, Semaines({3, 5}), etiquette));
  EXPECT_EQ(etiquette, 0u);
  FEssai.CreerRelationEtiquette(FCours, FX, 5);
  EXPECT_TRUE(relations.EtiquetteUniqueSurDomaine(FCours, Semaines({3, 5}), etiquette));
  EXPECT_EQ(etiquette, FX);
  // A second label.
  FEssai.CreerRelationEtiquette(FCours, FY, 7);
  EXPECT_FALSE(relations.EtiquetteUniqueSurDomaine(FCours, Semaines({3, 5, 7}), etiquette));
  EXPECT_EQ(etiquette, 0u);
  etiquette = 99;
  EXPECT_FALSE(relations.EtiquetteUniqueSurDomaine(FCours, DomaineVide, etiquette));
  EXPECT_EQ(etiquette, 0u);
  EXPECT_TRUE(relations.EtiquetteUniqueSurDomaine(FCours, Semaines({7}), etiquette));
  EXPECT_EQ(etiquette, FY);
}

}  // namespace TableTrv_RelationCoursEtiquetteTest
