#pragma once
// Per-thread data stores: each thread that asks gets a data object of its own,
// created on its first request and kept until Nettoyer finds the thread ended
// or the store is destroyed. The list of entries is guarded by the store's
// lock; data objects are freed outside it. Any thread.
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/StockageDonnees.h"
#include "platform/VieThread.h"

// The data object of one thread.
class TObjetDeThread : public TObject {
  MK_CLASSE(TObjetDeThread);

 public:
  // The entry of the calling thread.
  explicit TObjetDeThread(TObject* AObjet);

  bool EstThreadCourant() const;
  bool EstThreadTermine() const;

  // The system identifier of the thread.
  uint32_t FHandleThread;
  TObject* FObjet;

 private:
  // Keeps the identity unique while the entry lives, and tells the thread's end.
  std::shared_ptr<TVieThread> FVie;
};

class TStockageParThread : public TStockageDonnees {
  MK_CLASSE(TStockageParThread);

 public:
  explicit TStockageParThread(TObject* AProprietaire);
  // Frees every data object with LibererDonnees (a derived class that
  // overrides LibererDonnees calls LibererToutesDonnees in its own destructor).
  ~TStockageParThread() override;

  // The calling thread's data object, created by CreerDonnees on its first call.
  TObject* GetDonnees() override;
  // Frees the data objects of the threads that have ended.
  void Nettoyer() override;
  int32_t NombreThreads();

 protected:
  virtual TObject* CreerDonnees() = 0;
  // Frees AObjet; the flags tell whose it was.
  virtual void LibererDonnees(TObject* AObjet, bool AThreadCourant, bool AThreadTermine);
  // Frees each object as belonging to an ended thread that is not the caller.
  virtual void LibererListeDonnees(const std::vector<TObject*>& AObjets);
  void LibererToutesDonnees();

 private:
  std::mutex FVerrou;
  std::vector<std::unique_ptr<TObjetDeThread>> FObjetsParThread;
};

class TStockageInterfacesParThread : public TStockageParThread {
  MK_CLASSE(TStockageInterfacesParThread);

 public:
  using TStockageParThread::TStockageParThread;

  TInterfaceList* GetDonnees() override;

 protected:
  // An empty interface list.
  TObject* CreerDonnees() override;
};
