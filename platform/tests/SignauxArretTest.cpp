#include "platform/SignauxArret.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "platform/BoucleMessages.h"

namespace SignauxArretTest {

TEST(SignauxArret, SigtermAppelleLeGestionnaireSurLaBouclePrincipale) {
  int appels = 0;
  {
    TSurveillanceSignauxArret surveillance([&] { ++appels; });
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_TRUE(TraiterMessagesJusqua([&] { return appels == 1; }, std::chrono::seconds(10)));
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_TRUE(TraiterMessagesJusqua([&] { return appels == 2; }, std::chrono::seconds(10)));
  }
  EXPECT_EQ(appels, 2);
}

}  // namespace SignauxArretTest
