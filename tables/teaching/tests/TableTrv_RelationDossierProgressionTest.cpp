// The tree of the progression folders: one parent per folder, the lookups
// of parents and children, the last place and the ancestor test.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"
#include "tables/teaching/tests/ProgressionsEssai.h"

namespace TableTrv_RelationDossierProgressionTest {

using V = std::vector<uint32_t>;

namespace {

// Racine > Fils1 (Ordre 2), Fils2 (Ordre 1); Fils1 > PetitFils; Autre alone.
struct TArbreEssai : TProgressionsEssai {
  TArbreEssai() {
    const uint32_t progression = CreerProgression(u"Alg\u00e8bre", CreerNiveau(u"2NDE"), CreerMatiere(u"MATHS"));
    Racine = CreerDossier(progression, 1);
    Fils1 = CreerDossier(progression, 0);
    Fils2 = CreerDossier(progression, 0);
    PetitFils = CreerDossier(progression, 0);
    Autre = CreerDossier(progression, 2);
    RFils1 = CreerRelationDossier(Racine, Fils1, 2);
    RFils2 = CreerRelationDossier(Racine, Fils2, 1);
    RPetitFils = CreerRelationDossier(Fils1, PetitFils, 1);
  }
  uint32_t Racine, Fils1, Fils2, PetitFils, Autre;
  uint32_t RFils1, RFils2, RPetitFils;
};

}  // namespace

TEST(TableTrv_RelationDossierProgression, UnSeulPere) {
  TArbreEssai essai;
  EXPECT_THROW(essai.CreerRelationDossier(essai.Autre, essai.Fils1, 1), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerRelationDossier(essai.Racine, essai.Fils1, 3), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerRelationDossier(0, essai.Autre, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationDossier(essai.Racine, 0, 1), EExceptionReferencementInvalide);
}

TEST(TableTrv_RelationDossierProgression, PeresEtFils) {
  TArbreEssai essai;
  EXPECT_EQ(essai.RelationsDossier->NumeroRelation(essai.Racine, essai.Fils1), essai.RFils1);
  EXPECT_EQ(essai.RelationsDossier->NumeroRelation(essai.Racine, essai.PetitFils), 0u);
  EXPECT_EQ(essai.RelationsDossier->NumeroRelationDeFils(essai.PetitFils), essai.RPetitFils);
  EXPECT_EQ(essai.RelationsDossier->NumeroRelationDeFils(essai.Racine), 0u);
  EXPECT_EQ(Vecteur(essai.RelationsDossier->NumerosRelationsDeFils(essai.Fils2)), (V{essai.RFils2}));
  EXPECT_EQ(essai.RelationsDossier->NumerosRelationsDeFils(essai.Racine).Length(), 0);
  EXPECT_EQ(Vecteur(essai.RelationsDossier->NumerosRelationsDePere(essai.Racine)), (V{essai.RFils2, essai.RFils1}));
  EXPECT_EQ(Vecteur(essai.RelationsDossier->NumerosFils(essai.Racine)), (V{essai.Fils2, essai.Fils1}));
  EXPECT_EQ(Vecteur(essai.RelationsDossier->NumerosRelationsDePereDepuisOrdre(essai.Racine, 2)), (V{essai.RFils1}));
  EXPECT_EQ(essai.RelationsDossier->NumeroPereDeRelation(essai.RPetitFils), essai.Fils1);
  EXPECT_EQ(essai.RelationsDossier->NumeroFilsDeRelation(essai.RPetitFils), essai.PetitFils);
  EXPECT_EQ(essai.RelationsDossier->OrdreDeRelation(essai.RFils1), 2);
  EXPECT_EQ(essai.RelationsDossier->OrdreDeRelation(999), 0);
  EXPECT_EQ(essai.RelationsDossier->NumeroPereDeRelation(999), 0u);
  EXPECT_EQ(essai.RelationsDossier->NumeroPere(essai.PetitFils), essai.Fils1);
  EXPECT_EQ(essai.RelationsDossier->NumeroPere(essai.Racine), 0u);
  EXPECT_TRUE(essai.RelationsDossier->EstRacine(essai.Racine));
  EXPECT_TRUE(essai.RelationsDossier->EstRacine(999));
  EXPECT_FALSE(essai.RelationsDossier->EstRacine(essai.Fils2));
  EXPECT_EQ(essai.RelationsDossier->DernierOrdreDeFils(essai.Racine), 2);
  EXPECT_EQ(essai.RelationsDossier->DernierOrdreDeFils(essai.Autre), 0);
}

TEST(TableTrv_RelationDossierProgression, EstDescendant) {
  TArbreEssai essai;
  auto* arbre = essai.RelationsDossier.get();
  EXPECT_TRUE(arbre->EstDescendant(essai.Fils1, essai.Racine));
  EXPECT_TRUE(arbre->EstDescendant(essai.PetitFils, essai.Racine));
  EXPECT_TRUE(arbre->EstDescendant(essai.PetitFils, essai.Fils1));
  EXPECT_FALSE(arbre->EstDescendant(essai.PetitFils, essai.Fils2));
  EXPECT_FALSE(arbre->EstDescendant(essai.Fils1, essai.Fils1));
  EXPECT_FALSE(arbre->EstDescendant(essai.Racine, essai.Fils1));
  EXPECT_FALSE(arbre->EstDescendant(essai.Racine, essai.Autre));
  EXPECT_FALSE(arbre->EstDescendant(0, essai.Racine));
  EXPECT_FALSE(arbre->EstDescendant(essai.Fils1, 0));
}

TEST(TableTrv_RelationDossierProgression, EstDescendantSurUnCycleSeTermine) {
  TArbreEssai essai;
  // Rows of the main server may close a cycle (Autre > Racine > Fils1 ...
  // and Fils1's child made the parent of Autre): the walk still ends.
  essai.CreerRelationDossier(essai.Autre, essai.Racine, 1);
  essai.CreerRelationDossier(essai.PetitFils, essai.Autre, 1);
  EXPECT_TRUE(essai.RelationsDossier->EstDescendant(essai.Fils1, essai.Autre));
  EXPECT_FALSE(essai.RelationsDossier->EstDescendant(essai.Fils1, essai.Fils2));
}

}  // namespace TableTrv_RelationDossierProgressionTest
