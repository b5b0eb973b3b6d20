#include "platform/Minuterie.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/BoucleMessages.h"

namespace MinuterieTest {

using namespace std::chrono_literals;

// Installs a simulated clock for the test's timers.
class Minuterie : public ::testing::Test {
 protected:
  void SetUp() override { InstallerHorlogeMinuteries(&FHorloge); }
  void TearDown() override { InstallerHorlogeMinuteries(nullptr); }
  THorlogeMinuteriesSimulee FHorloge;
};

TEST_F(Minuterie, TicsAChaqueIntervalleTantQuActive) {
  std::vector<std::chrono::milliseconds> tics;
  TMinuterie minuterie(5000ms, [&] { tics.push_back(FHorloge.Maintenant()); });
  FHorloge.Avancer(10000ms);
  EXPECT_TRUE(tics.empty()) << "inactive at creation";
  minuterie.SetActif(true);
  FHorloge.Avancer(4999ms);
  EXPECT_TRUE(tics.empty());
  FHorloge.Avancer(10001ms);
  EXPECT_EQ(tics, (std::vector<std::chrono::milliseconds>{15000ms, 20000ms, 25000ms}));
  minuterie.SetActif(false);
  FHorloge.Avancer(60000ms);
  EXPECT_EQ(tics.size(), 3u);
  EXPECT_EQ(FHorloge.NombreEnAttente(), 0u);
}

TEST_F(Minuterie, DesactiverPuisActiverRedemarreLIntervalle) {
  int tics = 0;
  TMinuterie minuterie(60000ms, [&] { ++tics; });
  minuterie.SetActif(true);
  FHorloge.Avancer(59000ms);
  minuterie.SetActif(false);
  minuterie.SetActif(true);
  FHorloge.Avancer(59000ms);
  EXPECT_EQ(tics, 0);
  FHorloge.Avancer(1000ms);
  EXPECT_EQ(tics, 1);
}

TEST_F(Minuterie, ActiverUneMinuterieActiveGardeSonEcheance) {
  int tics = 0;
  TMinuterie minuterie(1000ms, [&] { ++tics; });
  minuterie.SetActif(true);
  FHorloge.Avancer(600ms);
  minuterie.SetActif(true);
  FHorloge.Avancer(400ms);
  EXPECT_EQ(tics, 1);
}

TEST_F(Minuterie, ChangerLIntervalleRepartDeMaintenant) {
  int tics = 0;
  TMinuterie minuterie(1000ms, [&] { ++tics; });
  minuterie.SetActif(true);
  FHorloge.Avancer(900ms);
  minuterie.SetIntervalle(500ms);
  EXPECT_EQ(minuterie.Intervalle(), 500ms);
  FHorloge.Avancer(499ms);
  EXPECT_EQ(tics, 0);
  FHorloge.Avancer(1ms);
  EXPECT_EQ(tics, 1);
}

TEST_F(Minuterie, UnTraitementPeutDesactiverOuLibererSaMinuterie) {
  int ticsDesactivee = 0;
  std::unique_ptr<TMinuterie> desactivee;
  desactivee = std::make_unique<TMinuterie>(100ms, [&] {
    ++ticsDesactivee;
    desactivee->SetActif(false);
  });
  desactivee->SetActif(true);
  int ticsLiberee = 0;
  std::unique_ptr<TMinuterie> liberee;
  liberee = std::make_unique<TMinuterie>(100ms, [&] {
    ++ticsLiberee;
    liberee.reset();
  });
  liberee->SetActif(true);
  FHorloge.Avancer(1000ms);
  EXPECT_EQ(ticsDesactivee, 1);
  EXPECT_EQ(ticsLiberee, 1);
  EXPECT_FALSE(liberee);
  EXPECT_EQ(FHorloge.NombreEnAttente(), 0u);
}

TEST_F(Minuterie, EcheancesDansLOrdreDuTemps) {
  std::vector<int> ordre;
  TMinuterie lente(300ms, [&] { ordre.push_back(3); });
  TMinuterie rapide(100ms, [&] { ordre.push_back(1); });
  lente.SetActif(true);
  rapide.SetActif(true);
  FHorloge.Avancer(300ms);
  EXPECT_EQ(ordre, (std::vector<int>{1, 1, 3, 1}));
}

TEST(MinuterieBoucle, LHorlogeDeLaBoucleTiqueSurLeThreadPrincipal) {
  int tics = 0;
  TMinuterie minuterie(1ms, [&] { ++tics; });
  minuterie.SetActif(true);
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return tics >= 3; }, 10s));
  minuterie.SetActif(false);
  const int vus = tics;
  TraiterMessagesJusqua([] { return false; }, 20ms);
  EXPECT_EQ(tics, vus);
}

}  // namespace MinuterieTest
