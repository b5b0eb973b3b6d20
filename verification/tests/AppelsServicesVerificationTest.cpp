// A refused service call is an answer, not the end of the verification.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Exceptions.h"
#include "verification/AppelsServicesVerification.h"

namespace AppelsServicesVerificationTest {

TEST(AppelsServicesVerification, LeRefusDevientUneReponse) {
  int appels = 0;
  EXPECT_TRUE(AppelReussi([&] { ++appels; }));
  EXPECT_FALSE(AppelReussi([&] {
    ++appels;
    throw Exception(u"Suppression refusée");
  }));
  EXPECT_FALSE(AppelReussi([] { throw std::runtime_error("refus"); }));
  EXPECT_EQ(appels, 2);
}

}  // namespace AppelsServicesVerificationTest
