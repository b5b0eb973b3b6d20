#include "foundation/SectionCritiqueGlobale.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <thread>
#include <vector>

namespace SectionCritiqueGlobaleTest {

namespace {

using S = TSectionCritiqueAutoInitialisee;

TEST(SectionCritiqueGlobale, InitialiseeALaPremiereEntreeEtReentrante) {
  S s;
  EXPECT_EQ(s.Etat(), 0u);
  s.Entrer();
  EXPECT_EQ(s.Etat(), S::kInitialisee | 1);
  s.Entrer();
  EXPECT_EQ(s.Etat(), S::kInitialisee | 2);
  s.Sortir();
  s.Sortir();
  EXPECT_EQ(s.Etat(), S::kInitialisee);
}

TEST(SectionCritiqueGlobale, FinalisationDemandeeSupprimeAuDernierSortir) {
  S s;
  s.Entrer();
  s.Entrer();
  s.Finaliser();
  s.Finaliser();  // requested once only
  EXPECT_EQ(s.Etat(), S::kFinalisationDemandee | S::kInitialisee | 2);
  s.Sortir();
  EXPECT_EQ(s.Etat(), S::kFinalisationDemandee | S::kInitialisee | 1);
  s.Sortir();
  EXPECT_EQ(s.Etat(), S::kFinalisationDemandee);
  // Entered again, it initialises itself again and is deleted again.
  s.Entrer();
  EXPECT_EQ(s.Etat(), S::kFinalisationDemandee | S::kInitialisee | 1);
  s.Sortir();
  EXPECT_EQ(s.Etat(), S::kFinalisationDemandee);
}

TEST(SectionCritiqueGlobale, FinaliserSansUtilisateurAttendLeProchainSortir) {
  S s;
  s.Entrer();
  s.Sortir();
  s.Finaliser();
  EXPECT_EQ(s.Etat(), S::kFinalisationDemandee | S::kInitialisee);
  s.Entrer();
  s.Sortir();
  EXPECT_EQ(s.Etat(), S::kFinalisationDemandee);
}

// Threads released together on a fresh section race for its initialisation;
// each then adds to a counter that only the section protects.
TEST(SectionCritiqueGlobale, ExclusionEtInitialisationConcurrente) {
  constexpr int kThreads = 8;
  constexpr int kTours = 200;
  for (int essai = 0; essai < 30; ++essai) {
    auto s = std::make_unique<S>();
    std::mutex m;
    std::condition_variable cv;
    bool depart = false;
    long compteur = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&] {
        {
          std::unique_lock<std::mutex> verrou(m);
          cv.wait(verrou, [&] { return depart; });
        }
        for (int i = 0; i < kTours; ++i) {
          s->Entrer();
          const long lu = compteur;
          std::this_thread::yield();
          compteur = lu + 1;
          s->Sortir();
        }
      });
    {
      std::lock_guard<std::mutex> verrou(m);
      depart = true;
    }
    cv.notify_all();
    for (auto& t : threads) t.join();
    ASSERT_EQ(compteur, kThreads * kTours) << essai;
    ASSERT_EQ(s->Etat(), S::kInitialisee) << essai;
  }
}

TEST(SectionCritiqueGlobale, SectionDuProgramme) {
  SectionCritiqueGlobale::Entrer();
  SectionCritiqueGlobale::Entrer();
  EXPECT_EQ(SectionCritiqueGlobale::Etat() & S::kMasqueUtilisateurs, 2u);
  EXPECT_NE(SectionCritiqueGlobale::Etat() & S::kInitialisee, 0u);
  bool autreEntre = false;
  std::thread autre([&] {
    SectionCritiqueGlobale::Entrer();
    autreEntre = true;
    SectionCritiqueGlobale::Sortir();
  });
  SectionCritiqueGlobale::Sortir();
  SectionCritiqueGlobale::Sortir();
  autre.join();
  EXPECT_TRUE(autreEntre);
  EXPECT_EQ(SectionCritiqueGlobale::Etat() & S::kMasqueUtilisateurs, 0u);
}

}  // namespace

}  // namespace SectionCritiqueGlobaleTest
