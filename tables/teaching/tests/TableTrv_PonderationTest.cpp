// The weightings: the value of a weighting and of a weighted duration, the
// unique pair, the value index with its tolerance, the default weighting
// and the transactional protected set.
#include "tables/timetable/TableTrv_Ponderation.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/ExceptionsXi.h"

namespace TableTrv_PonderationTest {

namespace {

class TableTrv_PonderationTest : public ::testing::Test {
 protected:
  uint32_t Creer(double ANumerateur, double ADenominateur) {
    TypePonderation ponderation;
    FTable->InitialiserArticle(ponderation);
    ponderation.Numerateur = ANumerateur;
    ponderation.Denominateur = ADenominateur;
    return FTable->Creer(ponderation);
  }
  std::vector<uint32_t> OrdreValeurs() {
    std::vector<uint32_t> ordre;
    for (int32_t rang = 1; rang <= FTable->FIndexValeur->NbArticles(); ++rang)
      ordre.push_back(FTable->FIndexValeur->NumeroDeRang(rang));
    return ordre;
  }

  std::unique_ptr<TXiPonderation> FTable{new TXiPonderation()};
};

TEST(TableTrv_Ponderation, ValeurDePonderation) {
  const struct {
    double Numerateur, Denominateur, Valeur;
  } kCas[] = {{1, 2, 0.5}, {3, 4, 0.75}, {2, 0, 0}, {0, 5, 0}, {5, 2, 2.5}, {-1, 4, -0.25}};
  for (const auto& c : kCas) {
    TypePonderation ponderation{};
    ponderation.Numerateur = c.Numerateur;
    ponderation.Denominateur = c.Denominateur;
    EXPECT_DOUBLE_EQ(TXiPonderation::ValeurDePonderation(ponderation), c.Valeur)
        << c.Numerateur << "/" << c.Denominateur;
  }
}

TEST_F(TableTrv_PonderationTest, ValeurEtDureePonderee) {
  const uint32_t demi = Creer(1, 2);
  EXPECT_DOUBLE_EQ(FTable->ValeurPonderation(demi), 0.5);
  // A weighting that does not exist weighs nothing.
  EXPECT_DOUBLE_EQ(FTable->ValeurPonderation(42), 1.0);
  TypeDuree ponderee;
  FTable->DureePonderee(TypeDuree::DepuisReel(0.25), demi, ponderee);
  EXPECT_DOUBLE_EQ(ponderee.FValeur, 0.125);
  FTable->DureePonderee(TypeDuree::DepuisReel(0.25), 42, ponderee);
  EXPECT_DOUBLE_EQ(ponderee.FValeur, 0.25);
}

TEST_F(TableTrv_PonderationTest, CoupleUnique) {
  Creer(1, 2);
  EXPECT_THROW(Creer(1, 2), EExceptionCreationImpossible);
  // Same value, other pair: accepted.
  EXPECT_EQ(Creer(2, 4), 2u);
}

TEST_F(TableTrv_PonderationTest, IndexDesValeurs) {
  const uint32_t quart = Creer(1, 4);
  const uint32_t deux = Creer(2, 1);
  const uint32_t demi = Creer(1, 2);
  const uint32_t nulle = Creer(2, 0);
  const uint32_t demiBis = Creer(2, 4);
  // A zero denominator gives 0, before 1/4; equal values by article number.
  EXPECT_EQ(OrdreValeurs(), (std::vector<uint32_t>{nulle, quart, demi, demiBis, deux}));
}

TEST_F(TableTrv_PonderationTest, ValeursProchesEgales) {
  const uint32_t tiers = Creer(1, 3);
  const uint32_t tiersBis = Creer(1e12 + 1, 3e12);
  const uint32_t moitie = Creer(1, 2);
  const uint32_t tiersTer = Creer(0.1, 0.3);
  // 1/3 and 0.1/0.3 differ in their last bits; (1e12+1)/3e12 by 3.3e-13:
  // all within the tolerance, ordered by number.
  EXPECT_EQ(OrdreValeurs(), (std::vector<uint32_t>{tiers, tiersBis, tiersTer, moitie}));
}

TEST_F(TableTrv_PonderationTest, PonderationParDefaut) {
  const uint32_t un = Creer(1, 1);
  const uint32_t autre = Creer(1, 2);
  EXPECT_EQ(FTable->NumeroPonderationParDefaut(), 0u);
  FTable->SetNumeroPonderationParDefaut(un);
  EXPECT_FALSE(FTable->EstModifiable(un));
  EXPECT_FALSE(FTable->EstSupprimable(un));
  EXPECT_TRUE(FTable->EstModifiable(autre));
  EXPECT_TRUE(FTable->EstSupprimable(autre));

  FTable->DebuterTransaction();
  FTable->SetNumeroPonderationParDefaut(autre);
  FTable->Rollback();
  EXPECT_EQ(FTable->NumeroPonderationParDefaut(), un);

  FTable->Vider();
  EXPECT_EQ(FTable->NumeroPonderationParDefaut(), 0u);
}

TEST_F(TableTrv_PonderationTest, PonderationsProtegees) {
  const uint32_t un = Creer(1, 1);
  EXPECT_TRUE(FTable->AjouterPonderationProtegee(un));
  EXPECT_FALSE(FTable->AjouterPonderationProtegee(un));
  EXPECT_TRUE(FTable->EstPonderationProtegee(un));
  // Protected: still modifiable, not deletable.
  EXPECT_TRUE(FTable->EstModifiable(un));
  EXPECT_FALSE(FTable->EstSupprimable(un));
  FTable->Vider();
  EXPECT_FALSE(FTable->EstPonderationProtegee(un));
}

TEST_F(TableTrv_PonderationTest, ProtectionAnnuleeParRollback) {
  const uint32_t un = Creer(1, 1);
  FTable->DebuterTransaction();
  FTable->AjouterPonderationProtegee(un);
  EXPECT_FALSE(FTable->EstSupprimable(un));
  FTable->Rollback();
  EXPECT_FALSE(FTable->EstPonderationProtegee(un));
  EXPECT_TRUE(FTable->EstSupprimable(un));
}

}  // namespace

}  // namespace TableTrv_PonderationTest
