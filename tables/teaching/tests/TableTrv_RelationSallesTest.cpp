// The room groups: one row per (group, member); the empty room is refused
// once the forbidden values are declared; the walks up the groups (cycles
// included) and down them, the occurrences, priorities and the kind of a room.
#include "tables/timetable/TableTrv_RelationSalles.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/ImportGEPEssai.h"
#include "tables/teaching/tests/SallesEtRessourcesEssai.h"

namespace TableTrv_RelationSallesTest {

namespace {

class TableTrv_RelationSallesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FVide = FEssai.CreerSalleVide();
    FBatiment = FEssai.CreerSalle(u"Bâtiment", 3);
    FGymnase = FEssai.CreerSalle(u"Gymnase", 2);
    FB12 = FEssai.CreerSalle(u"B12");
    FTerrain1 = FEssai.CreerSalle(u"Terrain 1");
    FTerrain2 = FEssai.CreerSalle(u"Terrain 2");
    FIsolee = FEssai.CreerSalle(u"Isolée");
    // Bâtiment holds B12 and Gymnase; Gymnase holds the two fields.
    FBatimentB12 = FEssai.CreerRelationSalles(FBatiment, FB12, 5);
    FBatimentGymnase = FEssai.CreerRelationSalles(FBatiment, FGymnase, 2);
    FGymnaseT1 = FEssai.CreerRelationSalles(FGymnase, FTerrain1, 1);
    FGymnaseT2 = FEssai.CreerRelationSalles(FGymnase, FTerrain2, 7);
  }

  TSallesEtRessourcesEssai FEssai;
  uint32_t FVide = 0, FBatiment = 0, FGymnase = 0, FB12 = 0, FTerrain1 = 0, FTerrain2 = 0, FIsolee = 0;
  uint32_t FBatimentB12 = 0, FBatimentGymnase = 0, FGymnaseT1 = 0, FGymnaseT2 = 0;
};

}  // namespace

TEST_F(TableTrv_RelationSallesTest, UniciteEtSalleVideInterdite) {
  EXPECT_THROW(FEssai.CreerRelationSalles(FBatiment, FB12), EExceptionCreationImpossible);
  EXPECT_THROW(FEssai.CreerRelationSalles(FVide, FIsolee), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelationSalles(FBatiment, FVide), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelationSalles(0, FIsolee), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelationSalles(FBatiment, FIsolee + 1), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.Salles->Supprimer(FTerrain1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableTrv_RelationSallesTest, MonteeDesGroupes) {
  EXPECT_EQ(VecteurDe(FEssai.RelationsSalles->NumerosRelationsDeSalle(FTerrain1)), std::vector<uint32_t>{FGymnaseT1});
  EXPECT_EQ(FEssai.RelationsSalles->NumeroGroupeDeSalle(FTerrain1), FGymnase);
  EXPECT_EQ(FEssai.RelationsSalles->NumeroGroupeDeSalle(FBatiment), 0u);
  EXPECT_EQ(FEssai.RelationsSalles->NumeroGroupeSommetDeSalle(FTerrain1), FBatiment);
  EXPECT_EQ(FEssai.RelationsSalles->NumeroGroupeRacineDeSalle(FTerrain1), FBatiment);
  EXPECT_EQ(FEssai.RelationsSalles->NumeroGroupeSommetDeSalle(FIsolee), FIsolee);
  EXPECT_EQ(FEssai.RelationsSalles->NumeroGroupeRacineDeSalle(FIsolee), 0u);
}

TEST_F(TableTrv_RelationSallesTest, MonteeSurUnCycleSeTermine) {
  FEssai.CreerRelationSalles(FTerrain1, FBatiment);
  // Terrain 1 -> Gymnase -> Bâtiment -> Terrain 1: the walk stops at the
  // last room before it would come back.
  EXPECT_EQ(FEssai.RelationsSalles->NumeroGroupeSommetDeSalle(FTerrain1), FBatiment);
  EXPECT_EQ(FEssai.RelationsSalles->NumeroGroupeRacineDeSalle(FTerrain1), FBatiment);
  // A room that is its own group.
  FEssai.CreerRelationSalles(FIsolee, FIsolee);
  EXPECT_EQ(FEssai.RelationsSalles->NumeroGroupeSommetDeSalle(FIsolee), FIsolee);
  EXPECT_EQ(FEssai.RelationsSalles->NumeroGroupeRacineDeSalle(FIsolee), 0u);
}

TEST_F(TableTrv_RelationSallesTest, DescenteSelonLesOptions) {
  auto& relations = *FEssai.RelationsSalles;
  // The walk follows (group, member): Gymnase (room 3) before B12 (room 4).
  ASSERT_LT(FGymnase, FB12);
  EXPECT_EQ(VecteurDe(relations.NumerosRelationsDeGroupe(FBatiment, cRelationsSallesSimples)),
            std::vector<uint32_t>{FBatimentB12});
  EXPECT_EQ(VecteurDe(relations.NumerosRelationsDeGroupe(FBatiment, cRelationsSallesMultiples)),
            std::vector<uint32_t>{FBatimentGymnase});
  EXPECT_EQ(VecteurDe(relations.NumerosRelationsDeGroupe(
                FBatiment, cRelationsSallesSimples + cRelationsSallesMultiples + cRelationsSousSallesMultiples)),
            (std::vector<uint32_t>{FBatimentGymnase, FGymnaseT1, FGymnaseT2, FBatimentB12}));
  EXPECT_EQ(VecteurDe(relations.NumerosRelationsDeGroupe(FBatiment, cRelationsSousSallesMultiples)),
            (std::vector<uint32_t>{FGymnaseT1, FGymnaseT2}));
  EXPECT_EQ(VecteurDe(relations.NumerosSallesDeGroupe(FBatiment, cRelationsSallesSimples + cRelationsSallesMultiples)),
            (std::vector<uint32_t>{FGymnase, FB12}));
  EXPECT_EQ(relations.NumerosRelationsDeGroupe(FIsolee, 7).Count(), 0);
}

TEST_F(TableTrv_RelationSallesTest, OccurrencesEtPriorites) {
  auto& relations = *FEssai.RelationsSalles;
  // B12 (1) + Gymnase (2).
  EXPECT_EQ(relations.NombreOccurrencesDeGroupe(FBatiment, cRelationsSallesSimples + cRelationsSallesMultiples), 3);
  // B12 (1) + the two fields (1 each).
  EXPECT_EQ(relations.NombreOccurrencesDeGroupe(FBatiment, cRelationsSallesSimples + cRelationsSousSallesMultiples), 3);
  EXPECT_EQ(relations.NombreOccurrencesDeGroupe(FIsolee, 7), 0);
  EXPECT_EQ(relations.PrioriteMaxDeGroupe(FBatiment), 5u);
  EXPECT_EQ(relations.PrioriteMaxDeGroupe(FGymnase), 7u);
  EXPECT_EQ(relations.PrioriteMaxDeGroupe(FIsolee), 0u);
}

TEST_F(TableTrv_RelationSallesTest, GenreDeSalle) {
  auto& relations = *FEssai.RelationsSalles;
  EXPECT_EQ(relations.GenreDeSalle(FIsolee), cGenreSalleSimple);
  EXPECT_EQ(relations.GenreDeSalle(FBatiment), cGenreSalleMultiple);
  EXPECT_EQ(relations.GenreDeSalle(FGymnase), cGenreSalleMultiple + cGenreSalleMembreDeGroupe);
  EXPECT_EQ(relations.GenreDeSalle(FB12), cGenreSalleSimple + cGenreSalleMembreDeGroupe);
  EXPECT_EQ(relations.GenreDeSalle(FTerrain1), 1u + 4u + 8u);
  EXPECT_EQ(relations.GenreDeSalle(FIsolee + 1), 0u);
}

}  // namespace TableTrv_RelationSallesTest
