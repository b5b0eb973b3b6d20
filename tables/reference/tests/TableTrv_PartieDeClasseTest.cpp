// The class parts: names unique within a partition (and across classes for
// parts outside any partition), references (subject of the subject rule,
// partition, import-mirror division), the reserved empty part, and the
// finders of parts, sisters and variable-size groups.
#include "tables/structure/TableTrv_PartieDeClasse.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/GroupesEtPartiesEssai.h"

namespace TableTrv_PartieDeClasseTest {

namespace {

class TableTrv_PartieDeClasseTest : public ::testing::Test {
 protected:
  TableTrv_PartieDeClasseTest() {
    FEssai.CreerArticlesInitiaux();
    FPartieVide = FEssai.Parties->NumeroPartieDeClasseVide();
    FClasseA = FEssai.CreerClasse(u"6A");
    FClasseB = FEssai.CreerClasse(u"6B");
  }

  TGroupesEtPartiesEssai FEssai;
  uint32_t FPartieVide = 0;
  uint32_t FClasseA = 0;
  uint32_t FClasseB = 0;
};

TEST_F(TableTrv_PartieDeClasseTest, ValeursParDefaut) {
  TypePartieDeClasse partie;
  partie.Nom = u"x";
  partie.NumeroClasse = 4;
  partie.NumeroDivisionGEP = 5;
  partie.GenerationAutomatique = GAPMatiere;
  partie.ValeurGeneration = 6;
  partie.Fantomitude = fPartieFantomeSubstituableClasse;
  FEssai.Parties->InitialiserArticle(partie);
  EXPECT_TRUE(partie.Nom.empty());
  EXPECT_EQ(partie.NumeroClasse, 0u);
  EXPECT_EQ(partie.NumeroDivisionGEP, 0u);
  EXPECT_EQ(partie.NumeroPartition, 0u);
  EXPECT_EQ(partie.GenerationAutomatique, GAPAucun);
  EXPECT_EQ(partie.ValeurGeneration, 0u);
  EXPECT_EQ(partie.Fantomitude, fPartieNonFantome);
}

TEST_F(TableTrv_PartieDeClasseTest, PartieVideTrouveeEtProtegee) {
  ASSERT_EQ(FPartieVide, 1u);
  TypePartieDeClasse partie;
  FEssai.Parties->LireArticle(FPartieVide, partie);
  EXPECT_EQ(partie.NumeroClasse, FEssai.Classes->GetNumeroClasseVide());
  // A second pass of the manager finds it.
  FEssai.Parties->SetNumeroPartieDeClasseVide(0);
  FEssai.CreerArticlesInitiaux();
  EXPECT_EQ(FEssai.Parties->NumeroPartieDeClasseVide(), FPartieVide);
  EXPECT_EQ(FEssai.Parties->NbArticles(), 1u);

  const uint32_t autre = FEssai.CreerPartie(u"Groupe 1", FClasseA, 0);
  EXPECT_FALSE(FEssai.Parties->EstModifiable(FPartieVide));
  EXPECT_FALSE(FEssai.Parties->EstSupprimable(FPartieVide));
  EXPECT_TRUE(FEssai.Parties->EstModifiable(autre));
  EXPECT_TRUE(FEssai.Parties->EstSupprimable(autre));
  FEssai.Parties->Vider();
  EXPECT_EQ(FEssai.Parties->NumeroPartieDeClasseVide(), 0u);
  EXPECT_TRUE(FEssai.Parties->EstModifiable(FPartieVide));
  EXPECT_TRUE(FEssai.Parties->EstSupprimable(FPartieVide));
}

TEST_F(TableTrv_PartieDeClasseTest, PartieVideSuitLesTransactions) {
  // The snapshot is taken at the first change after the transaction begins.
  FEssai.Parties->DebuterTransaction();
  const uint32_t autre = FEssai.CreerPartie(u"G1", FClasseA, 0);
  FEssai.Parties->SetNumeroPartieDeClasseVide(autre);
  FEssai.Parties->Rollback();
  EXPECT_EQ(FEssai.Parties->NumeroPartieDeClasseVide(), FPartieVide);
  EXPECT_EQ(FEssai.Parties->NbArticles(), 1u);

  FEssai.Parties->DebuterTransaction();
  const uint32_t gardee = FEssai.CreerPartie(u"G1", FClasseA, 0);
  FEssai.Parties->SetNumeroPartieDeClasseVide(gardee);
  FEssai.Parties->Commit();
  EXPECT_EQ(FEssai.Parties->NumeroPartieDeClasseVide(), gardee);
}

TEST_F(TableTrv_PartieDeClasseTest, NomsUniques) {
  const uint32_t partition = FEssai.CreerPartition(u"Demi-groupes", FClasseA);
  const uint32_t autrePartition = FEssai.CreerPartition(u"Langues", FClasseA);
  FEssai.CreerPartie(u"G1", FClasseA, partition);
  EXPECT_THROW(FEssai.CreerPartie(u"G1", FClasseA, partition), EExceptionCreationImpossible);
  EXPECT_NE(FEssai.CreerPartie(u"G1", FClasseA, autrePartition), 0u);
  // Outside any partition, the name is unique across every class.
  FEssai.CreerPartie(u"Hors", FClasseA, 0);
  EXPECT_THROW(FEssai.CreerPartie(u"Hors", FClasseB, 0), EExceptionCreationImpossible);
}

TEST_F(TableTrv_PartieDeClasseTest, References) {
  const uint32_t matiere = FEssai.CreerMatiere(u"MATHS");
  const uint32_t division = FEssai.CreerDivisionGEP(u"6EME A");
  // The subject rule names an existing subject.
  EXPECT_NE(FEssai.CreerPartie(u"P1", FClasseA, 0, GAPMatiere, matiere), 0u);
  EXPECT_THROW(FEssai.CreerPartie(u"P2", FClasseA, 0, GAPMatiere, 42), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerPartie(u"P3", FClasseA, 0, GAPMatiere, 0), EExceptionReferencementInvalide);
  // Other rules: the value is not checked.
  EXPECT_NE(FEssai.CreerPartie(u"P4", FClasseA, 0, GAPDedoublement, 42), 0u);
  EXPECT_NE(FEssai.CreerPartie(u"P5", FClasseA, 0, GAPAutre, 0), 0u);
  // The class is required; partition and division are optional but checked.
  EXPECT_THROW(FEssai.CreerPartie(u"P6", 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerPartie(u"P7", FClasseA, 9), EExceptionReferencementInvalide);
  TypePartieDeClasse partie;
  FEssai.Parties->InitialiserArticle(partie);
  partie.Nom = u"P8";
  partie.NumeroClasse = FClasseA;
  partie.NumeroDivisionGEP = 9;
  EXPECT_THROW(FEssai.Parties->Creer(partie), EExceptionReferencementInvalide);
  partie.NumeroDivisionGEP = division;
  EXPECT_NE(FEssai.Parties->Creer(partie), 0u);
  // A referenced subject stays.
  EXPECT_THROW(FEssai.Matieres->Supprimer(matiere), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableTrv_PartieDeClasseTest, PartiesDeClasseDivisionMatiere) {
  const uint32_t maths = FEssai.CreerMatiere(u"MATHS");
  const uint32_t anglais = FEssai.CreerMatiere(u"ANGLAIS");
  const uint32_t division = FEssai.CreerDivisionGEP(u"6EME A");
  const uint32_t p2 = FEssai.CreerPartie(u"B", FClasseA, 0, GAPMatiere, maths);
  const uint32_t p3 = FEssai.CreerPartie(u"A", FClasseB, 0, GAPMatiere, anglais);
  const uint32_t p4 = FEssai.CreerPartie(u"C", FClasseA, 0, GAPMatiere, maths);
  const uint32_t p5 = FEssai.CreerPartie(u"D", FClasseA, 0, GAPDedoublement, maths);
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetPartiesDeClasse(FClasseA)), "[2, 4, 5]");
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetPartiesDeClasse(FClasseB)), "[3]");
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetPartiesDeMatiere(maths)), "[2, 4]");
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetPartiesDeMatiere(anglais)), "[3]");
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetPartiesDeDivisionGEP(division)), "[]");
  TypePartieDeClasse partie;
  FEssai.Parties->LireArticle(p5, partie);
  partie.NumeroDivisionGEP = division;
  FEssai.Parties->Modifier(p5, partie);
  FEssai.Parties->LireArticle(p3, partie);
  partie.NumeroDivisionGEP = division;
  FEssai.Parties->Modifier(p3, partie);
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetPartiesDeDivisionGEP(division)), "[3, 5]");
  (void)p2;
  (void)p4;
}

TEST_F(TableTrv_PartieDeClasseTest, PartiesDePartitionEtHorsPartition) {
  const uint32_t demi = FEssai.CreerPartition(u"Demi-groupes", FClasseA);
  const uint32_t langues = FEssai.CreerPartition(u"Langues", FClasseA);
  FEssai.CreerPartie(u"G2", FClasseA, demi);          // 2
  FEssai.CreerPartie(u"G1", FClasseA, demi);          // 3
  FEssai.CreerPartie(u"Anglais", FClasseA, langues);  // 4
  FEssai.CreerPartie(u"Seule", FClasseA, 0);          // 5
  FEssai.CreerPartie(u"Autre", FClasseB, 0);          // 6
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetPartiesDePartition(demi)), "[3, 2]");
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetPartiesDeClasseHorsPartition(FClasseA, demi)), "[4, 5]");
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetPartiesDeClasseHorsPartition(FClasseA, 0)), "[2, 3, 4]");
  const struct {
    uint32_t partie;
    uint32_t classe;
    uint32_t partition;
  } kCas[] = {{2, FClasseA, demi}, {4, FClasseA, langues}, {6, FClasseB, 0}, {0, 0, 0}, {40, 0, 0}};
  for (const auto& c : kCas) {
    EXPECT_EQ(FEssai.Parties->GetNumeroClasse(c.partie), c.classe) << c.partie;
    EXPECT_EQ(FEssai.Parties->GetNumeroPartition(c.partie), c.partition) << c.partie;
  }
}

TEST_F(TableTrv_PartieDeClasseTest, PartiesSoeursEtAutresPartiesDeLaClasse) {
  const uint32_t demi = FEssai.CreerPartition(u"Demi-groupes", FClasseA);
  FEssai.CreerPartie(u"G3", FClasseA, demi);  // 2
  FEssai.CreerPartie(u"G1", FClasseA, demi);  // 3
  FEssai.CreerPartie(u"G2", FClasseA, demi);  // 4
  FEssai.CreerPartie(u"Seule", FClasseA, 0);  // 5
  FEssai.CreerPartie(u"Autre", FClasseB, 0);  // 6
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetPartiesSoeurs(3)), "[2, 4]");
  // Outside any partition: every other part outside any partition, the
  // reserved empty part and those of other classes included.
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetPartiesSoeurs(5)), "[1, 6]");
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetAutresPartiesDeLaClasse(4)), "[2, 3, 5]");
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetAutresPartiesDeLaClasse(6)), "[]");
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetPartiesSoeurs(40)), "[]");
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetAutresPartiesDeLaClasse(40)), "[]");
  EXPECT_TRUE(FEssai.Parties->SontPartiesSoeurs(2, 4));
  EXPECT_FALSE(FEssai.Parties->SontPartiesSoeurs(2, 2));
  EXPECT_FALSE(FEssai.Parties->SontPartiesSoeurs(2, 5));
  EXPECT_TRUE(FEssai.Parties->SontPartiesSoeurs(5, 6));
}

TEST_F(TableTrv_PartieDeClasseTest, PartiesGAEV) {
  const uint32_t gaev = FEssai.CreerPartition(u"GAEV", FClasseA, true);
  const uint32_t demi = FEssai.CreerPartition(u"Demi-groupes", FClasseA);
  const uint32_t gaevB = FEssai.CreerPartition(u"GAEV", FClasseB, true);
  FEssai.CreerPartie(u"Z", FClasseA, gaev);   // 2
  FEssai.CreerPartie(u"G1", FClasseA, demi);  // 3
  FEssai.CreerPartie(u"A", FClasseA, gaev);   // 4
  FEssai.CreerPartie(u"H", FClasseA, 0);      // 5
  FEssai.CreerPartie(u"B", FClasseB, gaevB);  // 6
  EXPECT_TRUE(FEssai.Parties->EstPartieGAEV(2));
  EXPECT_FALSE(FEssai.Parties->EstPartieGAEV(3));
  EXPECT_FALSE(FEssai.Parties->EstPartieGAEV(5));
  EXPECT_FALSE(FEssai.Parties->EstPartieGAEV(40));
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetPartiesGAEVDeClasse(FClasseA)), "[2, 4]");
  EXPECT_EQ(TexteNumeros(FEssai.Parties->GetPartiesGAEVDeClasse(FClasseB)), "[6]");
}

// A part whose partition number names no partition (written past the
// reference checks, as an older stored base may hold it) is not in a
// variable-size group.
TEST_F(TableTrv_PartieDeClasseTest, PartieGAEVSansPartition) {
  FEssai.CreerPartition(u"GAEV", FClasseA, true);
  TypePartieDeClasse partie;
  FEssai.Parties->InitialiserArticle(partie);
  partie.Nom = u"Orpheline";
  partie.NumeroClasse = FClasseA;
  partie.NumeroPartition = 7;
  partie.Ident = FEssai.Parties->NouvelIdent();
  const uint32_t numero = FEssai.Parties->CreerArticle(partie);
  EXPECT_FALSE(FEssai.Parties->EstPartieGAEV(numero));
}

}  // namespace

}  // namespace TableTrv_PartieDeClasseTest
