#include <gtest/gtest.h>

#include <thread>

#include "platform/ThreadPrincipal.h"

namespace ThreadPrincipalTest {

TEST(ThreadPrincipal, VraiSurLeThreadDuMainSeulement) {
  EXPECT_TRUE(EstThreadPrincipal());
  bool autre = true;
  std::thread t([&] { autre = EstThreadPrincipal(); });
  t.join();
  EXPECT_FALSE(autre);
}

}  // namespace ThreadPrincipalTest
