#include "foundation/StockageParThread.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace StockageParThreadTest {

namespace {

struct TLiberation {
  TObject* Objet;
  bool Courant;
  bool Termine;
};

// Records what it frees.
class TStockageTrace : public TStockageInterfacesParThread {
 public:
  explicit TStockageTrace(std::vector<TLiberation>& ALiberations)
      : TStockageInterfacesParThread(nullptr), FLiberations(ALiberations) {}
  ~TStockageTrace() override { LibererToutesDonnees(); }

 protected:
  void LibererDonnees(TObject* AObjet, bool AThreadCourant, bool AThreadTermine) override {
    FLiberations.push_back({AObjet, AThreadCourant, AThreadTermine});
    TStockageInterfacesParThread::LibererDonnees(AObjet, AThreadCourant, AThreadTermine);
  }

 private:
  std::vector<TLiberation>& FLiberations;
};

// A thread that takes its data and then waits to be told to end.
class TThreadEnAttente {
 public:
  explicit TThreadEnAttente(TStockageParThread& AStockage)
      : FThread([this, &AStockage] {
          TObject* donnees = AStockage.GetDonnees();
          {
            std::unique_lock<std::mutex> verrou(FVerrou);
            FDonnees = donnees;
            FCondition.notify_all();
            FCondition.wait(verrou, [this] { return FFin; });
          }
        }) {
    std::unique_lock<std::mutex> verrou(FVerrou);
    FCondition.wait(verrou, [this] { return FDonnees != nullptr; });
  }
  ~TThreadEnAttente() { Terminer(); }
  TObject* Donnees() const { return FDonnees; }
  void Terminer() {
    {
      std::lock_guard<std::mutex> verrou(FVerrou);
      FFin = true;
    }
    FCondition.notify_all();
    if (FThread.joinable()) FThread.join();
  }

 private:
  std::mutex FVerrou;
  std::condition_variable FCondition;
  TObject* FDonnees = nullptr;
  bool FFin = false;
  std::thread FThread;
};

TEST(StockageParThread, DeuxThreadsDeuxListes) {
  TStockageInterfacesParThread stockage(nullptr);
  TThreadEnAttente t1(stockage);
  TThreadEnAttente t2(stockage);
  EXPECT_NE(t1.Donnees(), t2.Donnees());
  EXPECT_NE(dynamic_cast<TInterfaceList*>(t1.Donnees()), nullptr);
  EXPECT_EQ(stockage.NombreThreads(), 2);
}

TEST(StockageParThread, MemeThreadMemesDonnees) {
  TStockageInterfacesParThread stockage(nullptr);
  TInterfaceList* liste = stockage.GetDonnees();
  EXPECT_EQ(stockage.GetDonnees(), liste);
  EXPECT_EQ(stockage.NombreThreads(), 1);
}

TEST(StockageParThread, NettoyerAvecThreadsActifsNeLibereRien) {
  std::vector<TLiberation> liberations;
  TStockageTrace stockage(liberations);
  TThreadEnAttente t1(stockage);
  TThreadEnAttente t2(stockage);
  stockage.Nettoyer();
  EXPECT_EQ(stockage.NombreThreads(), 2);
  EXPECT_TRUE(liberations.empty());
}

TEST(StockageParThread, NettoyerLibereLesDonneesDesThreadsTermines) {
  std::vector<TLiberation> liberations;
  TStockageTrace stockage(liberations);
  TInterfaceList* mienne = stockage.GetDonnees();
  TThreadEnAttente t1(stockage);
  TThreadEnAttente t2(stockage);
  TObject* donnees1 = t1.Donnees();
  t1.Terminer();
  stockage.Nettoyer();
  EXPECT_EQ(stockage.NombreThreads(), 2);
  ASSERT_EQ(liberations.size(), 1u);
  EXPECT_EQ(liberations[0].Objet, donnees1);
  EXPECT_FALSE(liberations[0].Courant);
  EXPECT_TRUE(liberations[0].Termine);
  EXPECT_EQ(stockage.GetDonnees(), mienne);
}

TEST(StockageParThread, DestructionLibereToutAvecSesIndications) {
  std::vector<TLiberation> liberations;
  TObject* mienne;
  TObject* autre;
  {
    TStockageTrace stockage(liberations);
    mienne = stockage.GetDonnees();
    TThreadEnAttente t(stockage);
    autre = t.Donnees();
    t.Terminer();
  }
  ASSERT_EQ(liberations.size(), 2u);
  for (const TLiberation& l : liberations) {
    if (l.Objet == mienne) {
      EXPECT_TRUE(l.Courant);
      EXPECT_FALSE(l.Termine);
    } else {
      EXPECT_EQ(l.Objet, autre);
      EXPECT_FALSE(l.Courant);
      EXPECT_TRUE(l.Termine);
    }
  }
}

TEST(StockageParThread, EntreeDeThread) {
  TObjetDeThread ici(nullptr);
  EXPECT_TRUE(ici.EstThreadCourant());
  EXPECT_FALSE(ici.EstThreadTermine());
  EXPECT_EQ(ici.FHandleThread, VieThreadCourant()->Identifiant());
  std::unique_ptr<TObjetDeThread> la;
  std::thread t([&] { la = std::make_unique<TObjetDeThread>(nullptr); });
  t.join();
  EXPECT_FALSE(la->EstThreadCourant());
  EXPECT_TRUE(la->EstThreadTermine());
  EXPECT_NE(la->FHandleThread, ici.FHandleThread);
}

}  // namespace

}  // namespace StockageParThreadTest
