#include <gtest/gtest.h>

#include <memory>

#include "http/MinuterieBoucle.h"
#include "platform/BoucleMessages.h"

namespace MinuterieBoucleTest {

TEST(MinuterieBoucle, TicsTantQuActive) {
  int tics = 0;
  std::unique_ptr<TMinuterieBoucle> minuterie;
  minuterie = std::make_unique<TMinuterieBoucle>(std::chrono::milliseconds(1), [&] {
    ++tics;
    if (tics == 3) minuterie->SetActif(false);
  });
  EXPECT_FALSE(minuterie->Actif());
  minuterie->SetActif(true);
  EXPECT_TRUE(minuterie->Actif());
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return tics >= 3; }, std::chrono::milliseconds(5000)));
  EXPECT_FALSE(minuterie->Actif());
  // Disabled: the loop runs nothing more for it.
  TraiterMessagesJusqua([] { return false; }, std::chrono::milliseconds(20));
  EXPECT_EQ(tics, 3);
}

TEST(MinuterieBoucle, LibereeDansSonTraitement) {
  int tics = 0;
  std::unique_ptr<TMinuterieBoucle> minuterie;
  minuterie = std::make_unique<TMinuterieBoucle>(std::chrono::milliseconds(1), [&] {
    ++tics;
    minuterie.reset();
  });
  minuterie->SetActif(true);
  EXPECT_TRUE(TraiterMessagesJusqua([&] { return tics >= 1; }, std::chrono::milliseconds(5000)));
  TraiterMessagesJusqua([] { return false; }, std::chrono::milliseconds(20));
  EXPECT_EQ(tics, 1);
  EXPECT_EQ(minuterie, nullptr);
}

}  // namespace MinuterieBoucleTest
