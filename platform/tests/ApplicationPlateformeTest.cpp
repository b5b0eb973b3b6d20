#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"

namespace ApplicationPlateformeTest {

namespace AP = ApplicationPlateforme;

namespace {

class ApplicationPlateformeEssai : public ::testing::Test {
 protected:
  // Work that earlier tests left queued on the shared loop is run first, so
  // that each test counts only its own messages.
  void SetUp() override {
    while (TraiterMessagePret()) {
    }
    AP::Initialize();
  }
  void TearDown() override {
    AP::SetOnIdle(nullptr);
    AP::Finalize();
  }
  // Bounded, so that a broken loop fails instead of hanging.
  static bool TournerJusquATerminaison(int AMaxPassages = 200) {
    for (int i = 0; i < AMaxPassages && !AP::Terminated(); ++i) AP::HandleMessage();
    return AP::Terminated();
  }
};

TEST_F(ApplicationPlateformeEssai, TerminateEstUneDemandePostee) {
  int ordre = 0, travail = 0, quitte = 0;
  PosterSurThreadPrincipal([&] { travail = ++ordre; });
  AP::Terminate();
  EXPECT_FALSE(AP::Terminated());
  PosterSurThreadPrincipal([&] { quitte = ++ordre; });
  EXPECT_TRUE(TournerJusquATerminaison());
  EXPECT_EQ(travail, 1);
  while (TraiterMessagePret()) {
  }
  EXPECT_EQ(quitte, 2);
}

TEST_F(ApplicationPlateformeEssai, TerminateDepuisUnAutreThread) {
  std::thread autre([] { AP::Terminate(); });
  autre.join();
  EXPECT_TRUE(TournerJusquATerminaison());
}

TEST_F(ApplicationPlateformeEssai, IdleSeulementSansMessage) {
  int passagesIdle = 0, travail = 0;
  AP::SetOnIdle([&](bool& ADone) {
    ++passagesIdle;
    ADone = passagesIdle < 3 ? false : true;
    if (passagesIdle == 3) AP::Terminate();
  });
  PosterSurThreadPrincipal([&] { ++travail; });
  AP::HandleMessage();
  EXPECT_EQ(travail, 1);
  EXPECT_EQ(passagesIdle, 0);
  EXPECT_TRUE(TournerJusquATerminaison());
  EXPECT_EQ(passagesIdle, 3);
}

TEST_F(ApplicationPlateformeEssai, SignauxArretentLaBoucle) {
  for (const int signal : {SIGTERM, SIGINT}) {
    AP::Initialize();
    ASSERT_FALSE(AP::Terminated());
    std::raise(signal);
    EXPECT_TRUE(TournerJusquATerminaison()) << signal;
  }
}

// A stop asked while the program starts, before its initialisation: the
// loop ends at its first pass, whether the signal was seen before the
// initialisation or only after it.
TEST_F(ApplicationPlateformeEssai, SignalAvantLInitialisationArreteLaBoucle) {
  for (const bool vuAvant : {true, false}) {
    AP::Finalize();
    AP::SurveillerSignaux();
    std::raise(SIGTERM);
    if (vuAvant) {
      while (TraiterMessagePret()) {
      }
      ASSERT_TRUE(AP::Terminated());
    }
    AP::Initialize();
    EXPECT_TRUE(TournerJusquATerminaison()) << vuAvant;
    // The next initialisation starts afresh.
    AP::Finalize();
    AP::Initialize();
    EXPECT_FALSE(AP::Terminated()) << vuAvant;
  }
}

}  // namespace

namespace {

TEST_F(ApplicationPlateformeEssai, FinDeSessionIgnoree) {
  int fins = 0;
  AP::IgnorerFinDeSession(true, [&fins] { ++fins; });
  std::raise(SIGHUP);
  bool passe = false;
  PosterSurThreadPrincipal([&] { passe = true; });
  for (int i = 0; i < 5; ++i) AP::HandleMessage();
  EXPECT_TRUE(passe);
  EXPECT_FALSE(AP::Terminated());
  // Each end of session is told, on the main thread.
  EXPECT_EQ(fins, 1);
  std::raise(SIGHUP);
  for (int i = 0; i < 5 && fins < 2; ++i) AP::HandleMessage();
  EXPECT_EQ(fins, 2);
  AP::IgnorerFinDeSession(false);
}

// A stop asked for is what the waits look at: the termination once the loop
// reached it, or the closing state; a respite holds the termination (not the
// closing) back until its deadline, and wakes a wait blocked meanwhile.
TEST_F(ApplicationPlateformeEssai, ArretDemandeEtSursis) {
  EXPECT_FALSE(AP::ArretDemande());
  DefinirFermetureEnCours(true);
  EXPECT_TRUE(AP::ArretDemande());
  {
    const AP::TSursisArret sursis(std::chrono::hours(1));
    EXPECT_TRUE(AP::ArretDemande());
  }
  DefinirFermetureEnCours(false);
  while (TraiterMessagePret()) {
  }
  std::raise(SIGTERM);
  ASSERT_TRUE(TournerJusquATerminaison());
  EXPECT_TRUE(AP::ArretDemande());
  {
    const auto debut = std::chrono::steady_clock::now();
    const AP::TSursisArret sursis(std::chrono::milliseconds(300));
    EXPECT_FALSE(AP::ArretDemande());
    {
      // The innermost respite holds.
      const AP::TSursisArret court(std::chrono::milliseconds(0));
      EXPECT_TRUE(AP::ArretDemande());
    }
    EXPECT_FALSE(AP::ArretDemande());
    // A wait that blocks in the loop comes back at the deadline, and the
    // stop then counts again.
    while (!AP::ArretDemande()) TraiterMessages();
    EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(300));
  }
  EXPECT_TRUE(AP::ArretDemande());
  AP::Initialize();
  EXPECT_FALSE(AP::ArretDemande());
}

}  // namespace

}  // namespace ApplicationPlateformeTest
