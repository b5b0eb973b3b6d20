#include "platform/VieThread.h"

#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

namespace VieThreadTest {

namespace {

TEST(VieThread, MemeVieDansLeMemeThread) {
  auto a = VieThreadCourant();
  auto b = VieThreadCourant();
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a->EstTermine());
  EXPECT_EQ(a->Identifiant(), static_cast<uint32_t>(gettid()));
}

TEST(VieThread, FinDuThreadConstatee) {
  std::shared_ptr<TVieThread> vie;
  bool termineDansLeThread = true;
  std::thread t([&] {
    vie = VieThreadCourant();
    termineDansLeThread = vie->EstTermine();
  });
  t.join();
  ASSERT_TRUE(vie);
  EXPECT_FALSE(termineDansLeThread);
  EXPECT_TRUE(vie->EstTermine());
  EXPECT_NE(vie, VieThreadCourant());
  EXPECT_FALSE(VieThreadCourant()->EstTermine());
}

TEST(VieThread, ThreadsSuccessifsViesDistinctes) {
  std::shared_ptr<TVieThread> premiere, seconde;
  std::thread([&] { premiere = VieThreadCourant(); }).join();
  std::thread([&] { seconde = VieThreadCourant(); }).join();
  EXPECT_NE(premiere, seconde);
  EXPECT_TRUE(premiere->EstTermine());
  EXPECT_TRUE(seconde->EstTermine());
}

}  // namespace

}  // namespace VieThreadTest
