// The precisions of course-resource links: the defaults read from the
// other tables, the unique key and the finders.
#include "tables/timetable/TableTrv_SaisiePrecision.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/ContraintesEssai.h"

namespace TableTrv_SaisiePrecisionTest {

namespace {

class TableTrv_SaisiePrecisionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const uint32_t cours = FEssai.Base.CreerCours();
    FLien1 = FEssai.Base.CreerLien(cours, TypeGenreRessource::Classe, FEssai.CreerClasse(u"6A"));
    FLien2 = FEssai.Base.CreerLien(cours, TypeGenreRessource::Classe, FEssai.CreerClasse(u"6B"));
  }

  TContraintesEssai FEssai;
  uint32_t FLien1 = 0, FLien2 = 0;
};

}  // namespace

TEST_F(TableTrv_SaisiePrecisionTest, ValeursParDefautAccepteesDesQuUnLienEstDonne) {
  TypeSaisiePrecision precision;
  FEssai.Precisions->InitialiserArticle(precision);
  EXPECT_EQ(precision.NumeroMatierePrecisee, FEssai.MatiereVide());
  EXPECT_NE(precision.NumeroMatierePrecisee, 0u);
  EXPECT_EQ(precision.NumeroAlternancePrecisee, FEssai.Base.Cours.Alternances->NumeroAlternancePredefinie(OCA_Vide));
  EXPECT_NE(precision.NumeroAlternancePrecisee, 0u);
  EXPECT_EQ(precision.NumeroPonderationPrecisee, FEssai.Base.Cours.Ponderations->NumeroPonderationParDefaut());
  EXPECT_NE(precision.NumeroPonderationPrecisee, 0u);
  EXPECT_EQ(precision.NumeroPartitionImposee, 0u);
  EXPECT_THROW(FEssai.Precisions->Creer(precision), EExceptionReferencementInvalide);
  precision.NumeroRelationCoursRessource = FLien1;
  EXPECT_NE(FEssai.Precisions->Creer(precision), 0u);
}

TEST_F(TableTrv_SaisiePrecisionTest, CleUniqueEtRecherches) {
  const uint32_t p2 = FEssai.CreerPrecision(FLien1, 2);
  const uint32_t p0 = FEssai.CreerPrecision(FLien1, 0);
  const uint32_t autre = FEssai.CreerPrecision(FLien2, 0);
  EXPECT_THROW(FEssai.CreerPrecision(FLien1, 2), EExceptionCreationImpossible);
  auto& precisions = *FEssai.Precisions;
  EXPECT_EQ(Vecteur(precisions.NumerosPrecisionsDeRelationCoursRessource(FLien1)), (std::vector<uint32_t>{p0, p2}));
  EXPECT_EQ(Vecteur(precisions.NumerosPrecisionsDeMatiere(FEssai.MatiereVide())),
            (std::vector<uint32_t>{p2, p0, autre}));
  EXPECT_EQ(precisions.NumerosPrecisionsDAlternance(FEssai.Base.Cours.Alternances->NumeroAlternancePredefinie(OCA_Vide))
                .Count(),
            3);
  EXPECT_EQ(precisions.NumerosPrecisionsDePonderation(FEssai.Base.Cours.Ponderations->NumeroPonderationParDefaut())
                .Count(),
            3);
  EXPECT_EQ(precisions.NumerosPrecisionsDePartition(FEssai.Base.Partition).Count(), 0);
  TypeSaisiePrecision precision;
  precisions.LireArticle(p0, precision);
  precision.NumeroPartitionImposee = FEssai.Base.Partition;
  precision.NomGroupePrecise = u"Groupe A";
  EXPECT_TRUE(precisions.Modifier(p0, precision));
  EXPECT_EQ(Vecteur(precisions.NumerosPrecisionsDePartition(FEssai.Base.Partition)), std::vector<uint32_t>{p0});
  precision.NumeroPartitionImposee = FEssai.Base.Partition + 1;
  EXPECT_THROW(precisions.Modifier(p0, precision), EExceptionReferencementInvalide);
}

}  // namespace TableTrv_SaisiePrecisionTest
