#include "foundation/BaseCourante.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace BaseCouranteTest {

namespace {

// Each test starts from base 0 with an empty stack.
class BaseCourante : public ::testing::Test {
 protected:
  void SetUp() override { Reinitialiser(); }
  void TearDown() override { Reinitialiser(); }
  static void Reinitialiser() {
    for (int i = 0; i < 1000; ++i) Stockage::DepilerBaseCourante();
    Stockage::ChangerBaseCourante(0);
  }
};

}  // namespace

TEST_F(BaseCourante, ChangerRenvoieLeNumero) {
  EXPECT_EQ(Stockage::BaseCourante, 0);
  EXPECT_EQ(Stockage::ChangerBaseCourante(4), 4);
  EXPECT_EQ(Stockage::BaseCourante, 4);
}

TEST_F(BaseCourante, EmpilerEtDepilerSImbriquent) {
  Stockage::EmpilerBaseCourante();
  Stockage::ChangerBaseCourante(3);
  Stockage::EmpilerBaseCourante();
  Stockage::ChangerBaseCourante(5);
  Stockage::DepilerBaseCourante();
  EXPECT_EQ(Stockage::BaseCourante, 3);
  Stockage::DepilerBaseCourante();
  EXPECT_EQ(Stockage::BaseCourante, 0);
}

TEST_F(BaseCourante, DepilerUnePileVideNeChangeRien) {
  Stockage::ChangerBaseCourante(8);
  Stockage::DepilerBaseCourante();
  EXPECT_EQ(Stockage::BaseCourante, 8);
}

TEST_F(BaseCourante, LaGardeRestaureLaBaseMemeEnCasDEchec) {
  Stockage::ChangerBaseCourante(2);
  {
    Stockage::TGardeBaseCourante garde(6);
    EXPECT_EQ(Stockage::BaseCourante, 6);
    {
      Stockage::TGardeBaseCourante interieure(7);
      EXPECT_EQ(Stockage::BaseCourante, 7);
    }
    EXPECT_EQ(Stockage::BaseCourante, 6);
  }
  EXPECT_EQ(Stockage::BaseCourante, 2);
  EXPECT_THROW(
      {
        Stockage::TGardeBaseCourante garde(9);
        throw std::runtime_error("travail en echec");
      },
      std::runtime_error);
  EXPECT_EQ(Stockage::BaseCourante, 2);
  // Nothing was left on the stack.
  Stockage::DepilerBaseCourante();
  EXPECT_EQ(Stockage::BaseCourante, 2);
}

TEST_F(BaseCourante, LesEmpilementsNOntPasDeLimite) {
  for (int32_t numero = 1; numero <= 500; ++numero) {
    Stockage::EmpilerBaseCourante();
    Stockage::ChangerBaseCourante(numero);
  }
  for (int32_t numero = 499; numero >= 0; --numero) {
    Stockage::DepilerBaseCourante();
    ASSERT_EQ(Stockage::BaseCourante, numero);
  }
}

}  // namespace BaseCouranteTest
