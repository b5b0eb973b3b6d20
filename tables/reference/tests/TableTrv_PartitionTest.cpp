// The partitions: the class that must be real (the empty class is refused,
// and is the default), the name unique within a class, the finders.
#include "tables/structure/TableTrv_Partition.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/GroupesEtPartiesEssai.h"

namespace TableTrv_PartitionTest {

namespace {

class TableTrv_PartitionTest : public ::testing::Test {
 protected:
  TableTrv_PartitionTest() {
    FEssai.CreerArticlesInitiaux();
    FClasseA = FEssai.CreerClasse(u"6A");
    FClasseB = FEssai.CreerClasse(u"6B");
  }

  TGroupesEtPartiesEssai FEssai;
  uint32_t FClasseA = 0;
  uint32_t FClasseB = 0;
};

TEST_F(TableTrv_PartitionTest, ValeursParDefaut) {
  TypePartition partition;
  partition.Nom = u"x";
  partition.GenerationAutomatique = GAPAutre;
  partition.Gaev = true;
  FEssai.Partitions->InitialiserArticle(partition);
  EXPECT_EQ(partition.NumeroClasse, FEssai.Classes->GetNumeroClasseVide());
  EXPECT_NE(partition.NumeroClasse, 0u);
  EXPECT_EQ(partition.GenerationAutomatique, GAPAucun);
  EXPECT_FALSE(partition.Gaev);
  EXPECT_TRUE(partition.Nom.empty());
  EXPECT_EQ(partition.CouleurParties, 0);
}

TEST_F(TableTrv_PartitionTest, ClasseVideRefusee) {
  TypePartition partition;
  FEssai.Partitions->InitialiserArticle(partition);
  partition.Nom = u"Demi-groupes";
  EXPECT_THROW(FEssai.Partitions->Creer(partition), EExceptionReferencementInvalide);
  partition.NumeroClasse = 0;
  EXPECT_THROW(FEssai.Partitions->Creer(partition), EExceptionReferencementInvalide);
  partition.NumeroClasse = 99;
  EXPECT_THROW(FEssai.Partitions->Creer(partition), EExceptionReferencementInvalide);
  partition.NumeroClasse = FClasseA;
  EXPECT_EQ(FEssai.Partitions->Creer(partition), 1u);
  EXPECT_EQ(FEssai.Partitions->NbArticles(), 1u);
}

TEST_F(TableTrv_PartitionTest, NomUniqueParClasse) {
  EXPECT_EQ(FEssai.CreerPartition(u"Demi-groupes", FClasseA), 1u);
  EXPECT_THROW(FEssai.CreerPartition(u"Demi-groupes", FClasseA), EExceptionCreationImpossible);
  // The same name in another class.
  EXPECT_EQ(FEssai.CreerPartition(u"Demi-groupes", FClasseB), 2u);
  EXPECT_EQ(FEssai.CreerPartition(u"Langues", FClasseA), 3u);
}

TEST_F(TableTrv_PartitionTest, PartitionsDeClasseParNom) {
  FEssai.CreerPartition(u"Sport", FClasseA);
  FEssai.CreerPartition(u"Langues", FClasseB);
  FEssai.CreerPartition(u"Demi-groupes", FClasseA);
  FEssai.CreerPartition(u"Options", FClasseA);
  EXPECT_EQ(TexteNumeros(FEssai.Partitions->GetPartitionsDeClasse(FClasseA)), "[3, 4, 1]");
  EXPECT_EQ(TexteNumeros(FEssai.Partitions->GetPartitionsDeClasse(FClasseB)), "[2]");
  EXPECT_EQ(TexteNumeros(FEssai.Partitions->GetPartitionsDeClasse(77)), "[]");
}

TEST_F(TableTrv_PartitionTest, ClasseEtGaevDeNumero) {
  FEssai.CreerPartition(u"Demi-groupes", FClasseA);
  FEssai.CreerPartition(u"GAEV", FClasseB, true);
  const struct {
    uint32_t numero;
    uint32_t classe;
    bool gaev;
  } kCas[] = {{1, FClasseA, false}, {2, FClasseB, true}, {0, 0, false}, {3, 0, false}};
  for (const auto& c : kCas) {
    EXPECT_EQ(FEssai.Partitions->GetNumeroClasse(c.numero), c.classe) << c.numero;
    EXPECT_EQ(FEssai.Partitions->EstPartitionGaev(c.numero), c.gaev) << c.numero;
  }
}

TEST_F(TableTrv_PartitionTest, ClasseReferencee) {
  FEssai.CreerPartition(u"Demi-groupes", FClasseA);
  EXPECT_TRUE(FEssai.Classes->EstReference(FClasseA));
  EXPECT_THROW(FEssai.Classes->Supprimer(FClasseA), EExceptionReferencementArticleSurSuppression);
}

}  // namespace

}  // namespace TableTrv_PartitionTest
