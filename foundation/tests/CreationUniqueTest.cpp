#include "foundation/CreationUnique.h"

#include <gtest/gtest.h>

#include <barrier>
#include <thread>
#include <vector>

namespace CreationUniqueTest {

namespace {

struct TObjetEssai {
  explicit TObjetEssai(int AValeur) : Valeur(AValeur) {}
  int Valeur;
};

}  // namespace

// Threads asking at once for an object not made yet: it is made once, and
// every thread gets that one, whole.
TEST(CreationUnique, FaiteUneSeuleFoisQuandPlusieursFilsDemandentEnMemeTemps) {
  for (int essai = 0; essai < 20; ++essai) {
    std::atomic<TObjetEssai*> objet{nullptr};
    std::mutex verrou;
    std::atomic<int> creations{0};
    constexpr int kFils = 8;
    std::barrier depart(kFils);
    std::vector<TObjetEssai*> vus(kFils, nullptr);
    std::vector<int> valeurs(kFils, 0);
    std::vector<std::thread> fils;
    for (int i = 0; i < kFils; ++i) {
      fils.emplace_back([&, i] {
        depart.arrive_and_wait();
        TObjetEssai& o = ObtenirOuCreer(objet, verrou, [&] {
          ++creations;
          return new TObjetEssai(42);
        });
        vus[i] = &o;
        valeurs[i] = o.Valeur;
      });
    }
    for (std::thread& f : fils) f.join();
    EXPECT_EQ(creations.load(), 1) << essai;
    for (int i = 0; i < kFils; ++i) {
      EXPECT_EQ(vus[i], objet.load()) << essai << " " << i;
      EXPECT_EQ(valeurs[i], 42) << essai << " " << i;
    }
    delete objet.exchange(nullptr);
  }
}

// Once its finaliser freed it and stored nil, the next use makes it again.
TEST(CreationUnique, RefaiteApresLaFinalisation) {
  std::atomic<TObjetEssai*> objet{nullptr};
  std::mutex verrou;
  int creations = 0;
  const auto creer = [&] { return new TObjetEssai(++creations); };
  EXPECT_EQ(ObtenirOuCreer(objet, verrou, creer).Valeur, 1);
  EXPECT_EQ(ObtenirOuCreer(objet, verrou, creer).Valeur, 1);
  delete objet.exchange(nullptr);
  EXPECT_EQ(ObtenirOuCreer(objet, verrou, creer).Valeur, 2);
  delete objet.exchange(nullptr);
}

}  // namespace CreationUniqueTest
