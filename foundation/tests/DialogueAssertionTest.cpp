#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "foundation/DialogueAssertion.h"
#include "foundation/Trace.h"
#include "platform/Flux.h"
#include "platform/ThreadsProcessus.h"

namespace DialogueAssertionTest {

TEST(DialogueAssertion, ListerThreads) {
  std::mutex verrou;
  std::condition_variable condition;
  uint32_t autre = 0;
  bool fin = false;
  std::thread thread([&] {
    std::unique_lock<std::mutex> garde(verrou);
    autre = IdentifiantThreadCourant();
    condition.notify_all();
    condition.wait(garde, [&] { return fin; });
  });
  std::vector<uint32_t> avecCourant, sansCourant;
  {
    std::unique_lock<std::mutex> garde(verrou);
    condition.wait(garde, [&] { return autre != 0; });
    avecCourant = DialogueAssertion::ListerThreads(true);
    sansCourant = DialogueAssertion::ListerThreads(false);
    fin = true;
  }
  condition.notify_all();
  thread.join();

  const uint32_t courant = IdentifiantThreadCourant();
  auto contient = [](const std::vector<uint32_t>& AListe, uint32_t AId) {
    return std::find(AListe.begin(), AListe.end(), AId) != AListe.end();
  };
  EXPECT_TRUE(contient(avecCourant, courant));
  EXPECT_TRUE(contient(avecCourant, autre));
  EXPECT_FALSE(contient(sansCourant, courant));
  EXPECT_TRUE(contient(sansCourant, autre));
}

TEST(DialogueAssertion, ProposerDebogageEnregistreEtContinue) {
  TCustomTraceur* traceur = TraceurParDefaut();
  traceur->Effacer();
  ::testing::internal::CaptureStderr();
  const int32_t reponse = DialogueAssertion::ProposerDebogage(
      u"Assertion non valide : Unite.cpp(12)", u"Unite.cpp(12)\r\n\r\n(Aucun message)",
      u"Etes vous certains de vouloir désactiver cette assertion ?");
  const std::string erreur = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(reponse, 0);
  EXPECT_EQ(erreur, "Assertion non valide : Unite.cpp(12)\nUnite.cpp(12)\r\n\r\n(Aucun message)\n");

  const std::vector<uint8_t> octets = dynamic_cast<TMemoryStream&>(traceur->Stream()).Octets();
  EXPECT_EQ(std::string(octets.begin(), octets.end()),
            "\xEF\xBB\xBF"
            "Assertion non valide : Unite.cpp(12)\r\n"
            "  Unite.cpp(12)\r\n  \r\n  (Aucun message)\r\n");
  EXPECT_EQ(traceur->Indentation(), 0);
}

}  // namespace DialogueAssertionTest
