#include "platform/CoeursProcesseur.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

namespace CoeursProcesseurTest {

TEST(CoeursProcesseur, LesCoeursDeLAffiniteDuFil) {
  cpu_set_t coeurs;
  CPU_ZERO(&coeurs);
  ASSERT_EQ(sched_getaffinity(0, sizeof coeurs, &coeurs), 0);
  EXPECT_EQ(NombreCoeursUtilisables(), CPU_COUNT(&coeurs));
  // A thread held to one core counts one, whatever the machine has.
  int premier = 0;
  while (!CPU_ISSET(premier, &coeurs)) ++premier;
  int32_t compte = 0;
  std::thread([&] {
    cpu_set_t un;
    CPU_ZERO(&un);
    CPU_SET(premier, &un);
    ASSERT_EQ(sched_setaffinity(0, sizeof un, &un), 0);
    compte = NombreCoeursUtilisables();
  }).join();
  EXPECT_EQ(compte, 1);
}

}  // namespace CoeursProcesseurTest
