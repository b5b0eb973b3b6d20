#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"

namespace PompeFenetresTest {

namespace AP = ApplicationPlateforme;
using namespace std::chrono_literals;

namespace {

// A window system without windows: each pass counts, a waiting pass
// sleeps a little and wakes as the pump's timer would (the wake-up: the
// tick, the ready handlers first).
class TPompeEssai : public IPompeFenetres {
 public:
  void TraiterEvenements(bool AAttendre) override {
    ++Passes;
    if (AAttendre) {
      ++Attentes;
      std::this_thread::sleep_for(1ms);
      AP::TicFenetres();
    }
  }
  void Reveiller() override { ++Reveils; }
  int Passes = 0;
  int Attentes = 0;
  std::atomic<int> Reveils{0};
};

class PompeFenetresEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    while (TraiterMessagePret()) {
    }
    InstallerPompeFenetres(&Pompe);
  }
  void TearDown() override {
    InstallerPompeFenetres(nullptr);
    AP::SetOnIdle(nullptr);
    while (TraiterMessagePret()) {
    }
  }
  TPompeEssai Pompe;
};

TEST_F(PompeFenetresEssai, LesAttentesPassentParLaPompe) {
  EXPECT_EQ(PompeFenetres(), &Pompe);
  // Nothing ready: the wait runs the window events until its end.
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_FALSE(AttendreMessage(20ms));
  EXPECT_GE(std::chrono::steady_clock::now() - debut, 20ms);
  EXPECT_GT(Pompe.Attentes, 0);
  // A handler posted from another thread wakes the pump and ends the wait.
  int fait = 0;
  std::thread autre([&] { PosterSurThreadPrincipal([&] { fait = 1; }); });
  autre.join();
  EXPECT_GT(Pompe.Reveils.load(), 0);
  EXPECT_TRUE(AttendreMessage(5s));
  EXPECT_EQ(fait, 1);
  // A condition waited for, the windows alive meanwhile.
  int compte = 0;
  PosterSurThreadPrincipal([&] { compte = 1; });
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return compte == 1; }, 5s));
  EXPECT_FALSE(TraiterMessagesJusqua([] { return false; }, 15ms));
}

TEST_F(PompeFenetresEssai, PasseInactiveSeulementHorsDesAttentes) {
  int passes = 0;
  AP::SetOnIdle([&](bool& ADone) {
    ++passes;
    ADone = true;
  });
  // Inside the waits of the program: no idle pass from the pump's wake-ups.
  TraiterMessagesJusqua([] { return false; }, 250ms);
  EXPECT_EQ(passes, 0);
  AttendreMessage(150ms);
  EXPECT_EQ(passes, 0);
  // A modal loop suspends the waits: a pass when a tick has passed since
  // the last one, the next one a tick later at the earliest.
  std::this_thread::sleep_for(AP::kIntervalleTic);
  const int32_t profondeur = SuspendreAttentes();
  EXPECT_FALSE(AttenteEnCours());
  AP::TicFenetres();
  EXPECT_EQ(passes, 1);
  AP::TicFenetres();
  EXPECT_EQ(passes, 1);
  std::this_thread::sleep_for(AP::kIntervalleTic);
  AP::TicFenetres();
  EXPECT_EQ(passes, 2);
  // A ready handler runs instead of the pass.
  std::this_thread::sleep_for(AP::kIntervalleTic);
  int fait = 0;
  PosterSurThreadPrincipal([&] { fait = 1; });
  AP::TicFenetres();
  EXPECT_EQ(fait, 1);
  EXPECT_EQ(passes, 2);
  RetablirAttentes(profondeur);
}

TEST_F(PompeFenetresEssai, PasDePasseDansUnePasse) {
  int passes = 0;
  AP::SetOnIdle([&](bool& ADone) {
    ++passes;
    // The pass itself waits on the windows (a modal box, say).
    const int32_t profondeur = SuspendreAttentes();
    AP::TicFenetres();
    RetablirAttentes(profondeur);
    ADone = false;
  });
  std::this_thread::sleep_for(AP::kIntervalleTic);
  AP::TicFenetres();
  EXPECT_EQ(passes, 1);
  // Not done: the next wake-up runs it again without waiting for a tick.
  AP::TicFenetres();
  EXPECT_EQ(passes, 2);
}

}  // namespace

}  // namespace PompeFenetresTest
