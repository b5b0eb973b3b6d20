#include "platform/BoucleMessages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <stdexcept>
#include <thread>
#include <vector>

namespace BoucleMessagesTest {

namespace {

using namespace std::chrono_literals;

TEST(BoucleMessages, TachePosteeDUnAutreThreadTourneSurLeThreadPrincipal) {
  const auto principal = std::this_thread::get_id();
  std::thread::id execution;
  bool faite = false;
  std::thread autre([&] {
    PosterSurThreadPrincipal([&] {
      execution = std::this_thread::get_id();
      faite = true;
    });
  });
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return faite; }, 10s));
  autre.join();
  EXPECT_EQ(execution, principal);
}

// A posted task is pending work until it has run; a mere wake-up is not.
TEST(BoucleMessages, TravailEnAttenteJusquALaTache) {
  while (TraiterMessagePret()) {
  }
  EXPECT_FALSE(TravailEnAttenteBouclePrincipale());
  ReveillerThreadPrincipal();
  EXPECT_FALSE(TravailEnAttenteBouclePrincipale());
  bool faite = false;
  PosterSurThreadPrincipal([&] {
    EXPECT_FALSE(TravailEnAttenteBouclePrincipale());
    faite = true;
  });
  EXPECT_TRUE(TravailEnAttenteBouclePrincipale());
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return faite; }, 10s));
  EXPECT_FALSE(TravailEnAttenteBouclePrincipale());
}

TEST(BoucleMessages, TachesDansLOrdreDePostage) {
  std::vector<int> ordre;
  for (int i = 0; i < 5; ++i) PosterSurThreadPrincipal([&ordre, i] { ordre.push_back(i); });
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return ordre.size() == 5; }, 10s));
  EXPECT_EQ(ordre, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(BoucleMessages, JusquaRendFauxAuDelai) {
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_FALSE(TraiterMessagesJusqua([] { return false; }, 30ms));
  EXPECT_GE(std::chrono::steady_clock::now() - debut, 30ms);
}

TEST(BoucleMessages, JusquaNAttendPasQuandLaConditionTientDeja) {
  EXPECT_TRUE(TraiterMessagesJusqua([] { return true; }, 0ms));
}

TEST(BoucleMessages, TraiterMessagesTraiteToutCeQuiEstPret) {
  int compte = 0;
  PosterSurThreadPrincipal([&] { ++compte; });
  PosterSurThreadPrincipal([&] { ++compte; });
  TraiterMessages();
  EXPECT_EQ(compte, 2);
}

TEST(BoucleMessages, TraiterMessagesAttendLeReveil) {
  std::atomic<bool> pret{false};
  std::thread autre([&] {
    pret = true;
    ReveillerThreadPrincipal();
  });
  // Returns only once the wake-up has been posted and run.
  TraiterMessages();
  autre.join();
  EXPECT_TRUE(pret.load());
}

TEST(BoucleMessages, UneTacheQuiLeveLaisseSortirLException) {
  PosterSurThreadPrincipal([] { throw std::runtime_error("échec"); });
  EXPECT_THROW(TraiterMessages(), std::runtime_error);
  // The loop goes on afterwards.
  bool faite = false;
  PosterSurThreadPrincipal([&] { faite = true; });
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return faite; }, 10s));
}

TEST(BoucleMessages, ContexteArreteRepartAuTourSuivant) {
  ContexteBouclePrincipale().stop();
  bool faite = false;
  PosterSurThreadPrincipal([&] { faite = true; });
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return faite; }, 10s));
}

TEST(BoucleMessages, EtatDeFermeture) {
  EXPECT_FALSE(FermetureEnCours());
  DefinirFermetureEnCours(true);
  EXPECT_TRUE(FermetureEnCours());
  DefinirFermetureEnCours(false);
  EXPECT_FALSE(FermetureEnCours());
}

}  // namespace

}  // namespace BoucleMessagesTest
