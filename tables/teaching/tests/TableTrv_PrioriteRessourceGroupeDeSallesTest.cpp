// The priorities of resources in groups of rooms: the defaults of a new
// row, the unique key, the finders and the references (the empty room
// refused as group once the forbidden values are declared).
#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/ContraintesEssai.h"

namespace TableTrv_PrioriteRessourceGroupeDeSallesTest {

namespace {

class TableTrv_PrioriteRessourceGroupeDeSallesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FEssai.DeclarerValeursInterdites();
    FGroupe1 = FEssai.Base.CreerSalle(u"Labos", 3);
    FGroupe2 = FEssai.Base.CreerSalle(u"Gymnases", 2);
    F6A = FEssai.CreerClasse(u"6A");
    F6B = FEssai.CreerClasse(u"6B");
    FProf = FEssai.Base.CreerProfesseur(u"Martin");
  }

  TContraintesEssai FEssai;
  uint32_t FGroupe1 = 0, FGroupe2 = 0, F6A = 0, F6B = 0, FProf = 0;
};

}  // namespace

TEST_F(TableTrv_PrioriteRessourceGroupeDeSallesTest, NouvelleLigneRefuseeSansGroupeNiRessource) {
  TypePrioriteRessourceGroupeDeSalles priorite;
  FEssai.Priorites->InitialiserArticle(priorite);
  EXPECT_EQ(priorite.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(priorite.NumeroGroupeDeSalles, 0u);
  EXPECT_EQ(priorite.NumeroRessource, 0u);
  EXPECT_THROW(FEssai.Priorites->Creer(priorite), EExceptionReferencementInvalide);
  priorite.NumeroGroupeDeSalles = FGroupe1;
  EXPECT_THROW(FEssai.Priorites->Creer(priorite), EExceptionReferencementInvalide);
  priorite.NumeroRessource = F6A;
  EXPECT_NE(FEssai.Priorites->Creer(priorite), 0u);
}

TEST_F(TableTrv_PrioriteRessourceGroupeDeSallesTest, SalleVideInterditeCommeGroupe) {
  EXPECT_THROW(FEssai.CreerPriorite(FEssai.Base.Salles->NumeroSalleVide(), TypeGenreRessource::Classe, F6A, 1),
               EExceptionReferencementInvalide);
  // As a resource of kind Salle the empty room only has to exist.
  EXPECT_NE(FEssai.CreerPriorite(FGroupe1, TypeGenreRessource::Salle, FEssai.Base.Salles->NumeroSalleVide(), 1), 0u);
}

TEST_F(TableTrv_PrioriteRessourceGroupeDeSallesTest, CleUniqueEtRecherches) {
  const uint32_t p1 = FEssai.CreerPriorite(FGroupe1, TypeGenreRessource::Classe, F6A, 5);
  EXPECT_THROW(FEssai.CreerPriorite(FGroupe1, TypeGenreRessource::Classe, F6A, 2), EExceptionCreationImpossible);
  const uint32_t p2 = FEssai.CreerPriorite(FGroupe1, TypeGenreRessource::Classe, F6B, 1);
  const uint32_t p3 = FEssai.CreerPriorite(FGroupe1, TypeGenreRessource::Professeur, FProf, 0);
  const uint32_t p4 = FEssai.CreerPriorite(FGroupe2, TypeGenreRessource::Classe, F6A, 3);
  // By kind (teacher before class), then priority, then number.
  EXPECT_EQ(Vecteur(FEssai.Priorites->NumerosPrioritesDeGroupeDeSalles(FGroupe1)),
            (std::vector<uint32_t>{p3, p2, p1}));
  EXPECT_EQ(Vecteur(FEssai.Priorites->NumerosPrioritesDeRessource(F6A, TypeGenreRessource::Classe)),
            (std::vector<uint32_t>{p1, p4}));
  EXPECT_EQ(FEssai.Priorites->NumerosPrioritesDeRessource(F6A, TypeGenreRessource::Professeur).Count(), 0);
}

}  // namespace TableTrv_PrioriteRessourceGroupeDeSallesTest
