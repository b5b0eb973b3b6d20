#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/ThreadsProcessus.h"

namespace ThreadsProcessusTest {

TEST(ThreadsProcessus, ListeLesThreadsVivants) {
  std::mutex verrou;
  std::condition_variable condition;
  uint32_t identifiant = 0;
  bool fin = false;
  std::thread autre([&] {
    std::unique_lock<std::mutex> garde(verrou);
    identifiant = IdentifiantThreadCourant();
    condition.notify_all();
    condition.wait(garde, [&] { return fin; });
  });
  std::vector<uint32_t> threads;
  {
    std::unique_lock<std::mutex> garde(verrou);
    condition.wait(garde, [&] { return identifiant != 0; });
    threads = ListerThreadsDuProcessus();
    fin = true;
  }
  condition.notify_all();
  autre.join();

  EXPECT_TRUE(std::is_sorted(threads.begin(), threads.end()));
  EXPECT_NE(std::find(threads.begin(), threads.end(), IdentifiantThreadCourant()), threads.end());
  EXPECT_NE(std::find(threads.begin(), threads.end(), identifiant), threads.end());
  EXPECT_NE(identifiant, IdentifiantThreadCourant());
}

}  // namespace ThreadsProcessusTest
