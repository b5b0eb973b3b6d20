#include "foundation/BaseCourante.h"

#include <gtest/gtest.h>

#include <barrier>
#include <stdexcept>
#include <thread>
#include <vector>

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

// Threads working at once on bases of their own: each starts on base 0 with
// an empty stack, sees only its own number while the others change theirs,
// and leaves the main thread's number and stack alone.
TEST_F(BaseCourante, ChaqueFilASonNumeroEtSaPile) {
  Stockage::ChangerBaseCourante(2);
  Stockage::EmpilerBaseCourante();
  Stockage::ChangerBaseCourante(3);
  constexpr int kFils = 4;
  std::barrier ensemble(kFils);
  std::vector<int32_t> auDepart(kFils, -1), pileVideAuDepart(kFils, -1), pendant(kFils, -1),
      imbrique(kFils, -1), apres(kFils, -1);
  std::vector<std::thread> fils;
  for (int i = 0; i < kFils; ++i) {
    fils.emplace_back([&, i] {
      auDepart[i] = Stockage::BaseCourante;
      // The main thread's pushed 2 is not on this thread's stack.
      Stockage::ChangerBaseCourante(50 + i);
      Stockage::DepilerBaseCourante();
      pileVideAuDepart[i] = Stockage::BaseCourante;
      Stockage::ChangerBaseCourante(0);
      {
        const Stockage::TGardeBaseCourante garde(10 + i);
        // Every thread has set its number before any reads it back.
        ensemble.arrive_and_wait();
        pendant[i] = Stockage::BaseCourante;
        {
          const Stockage::TGardeBaseCourante interieure(20 + i);
          ensemble.arrive_and_wait();
          imbrique[i] = Stockage::BaseCourante;
          ensemble.arrive_and_wait();
        }
        ensemble.arrive_and_wait();
      }
      apres[i] = Stockage::BaseCourante;
    });
  }
  for (std::thread& f : fils) f.join();
  for (int i = 0; i < kFils; ++i) {
    EXPECT_EQ(auDepart[i], 0) << i;
    EXPECT_EQ(pileVideAuDepart[i], 50 + i) << i;
    EXPECT_EQ(pendant[i], 10 + i) << i;
    EXPECT_EQ(imbrique[i], 20 + i) << i;
    EXPECT_EQ(apres[i], 0) << i;
  }
  EXPECT_EQ(Stockage::BaseCourante, 3);
  Stockage::DepilerBaseCourante();
  EXPECT_EQ(Stockage::BaseCourante, 2);
}

}  // namespace BaseCouranteTest
