#include "datacore/VerrouBase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace VerrouBaseTest {

using namespace std::chrono_literals;

// Readers in progress hold a change back until they are done; a change in
// progress holds new readers back; the exclusive side nests on its thread.
TEST(VerrouBase, LaModificationAttendLesLecteursEtLesLecteursLaModification) {
  std::mutex verrou;
  std::condition_variable condition;
  bool lecteurEntre = false;
  bool lecteurPeutSortir = false;
  std::atomic<bool> lecteurSorti{false};
  std::thread lecteur([&] {
    TGardeLectureBase lecture;
    std::unique_lock<std::mutex> garde(verrou);
    lecteurEntre = true;
    condition.notify_all();
    condition.wait(garde, [&] { return lecteurPeutSortir; });
    lecteurSorti = true;
  });
  {
    std::unique_lock<std::mutex> garde(verrou);
    ASSERT_TRUE(condition.wait_for(garde, 20s, [&] { return lecteurEntre; }));
    lecteurPeutSortir = true;
    condition.notify_all();
  }
  const uint64_t avant = NombreEcrituresBase();
  std::atomic<bool> secondLecteurEntre{false};
  std::atomic<bool> modificationFinie{false};
  bool entreApresLaModification = false;
  std::thread second;
  {
    TGardeEcritureBase ecriture;
    // The reader was let out before the change and left it.
    EXPECT_TRUE(lecteurSorti.load());
    EXPECT_TRUE(EcritureBaseEnCours());
    {
      TGardeEcritureBase imbriquee;
      EXPECT_TRUE(EcritureBaseEnCours());
    }
    EXPECT_TRUE(EcritureBaseEnCours());
    second = std::thread([&] {
      TGardeLectureBase lecture;
      entreApresLaModification = modificationFinie.load();
      secondLecteurEntre = true;
    });
    // Whenever the reader tries, it cannot be in while the change is held.
    EXPECT_FALSE(secondLecteurEntre.load());
    modificationFinie = true;
  }
  second.join();
  // The reader that came during the change entered only after it.
  EXPECT_TRUE(entreApresLaModification);
  EXPECT_FALSE(EcritureBaseEnCours());
  EXPECT_EQ(NombreEcrituresBase(), avant + 1);
  lecteur.join();
}

}  // namespace VerrouBaseTest
