#include "foundation/StockageParThread.h"

MK_DEFINIR_CLASSE(TObjetDeThread, TObject, nullptr)
MK_DEFINIR_CLASSE(TStockageParThread, TStockageDonnees, nullptr)
MK_DEFINIR_CLASSE(TStockageInterfacesParThread, TStockageParThread, nullptr)

TObjetDeThread::TObjetDeThread(TObject* AObjet)
    : FHandleThread(0), FObjet(AObjet), FVie(VieThreadCourant()) {
  FHandleThread = FVie->Identifiant();
}

bool TObjetDeThread::EstThreadCourant() const { return FVie == VieThreadCourant(); }

bool TObjetDeThread::EstThreadTermine() const { return FVie->EstTermine(); }

TStockageParThread::TStockageParThread(TObject* AProprietaire) : TStockageDonnees(AProprietaire) {}

TStockageParThread::~TStockageParThread() { LibererToutesDonnees(); }

void TStockageParThread::LibererToutesDonnees() {
  std::vector<std::unique_ptr<TObjetDeThread>> entrees;
  {
    std::lock_guard<std::mutex> verrou(FVerrou);
    entrees.swap(FObjetsParThread);
  }
  for (auto& entree : entrees)
    LibererDonnees(entree->FObjet, entree->EstThreadCourant(), entree->EstThreadTermine());
}

TObject* TStockageParThread::GetDonnees() {
  std::lock_guard<std::mutex> verrou(FVerrou);
  for (const auto& entree : FObjetsParThread)
    if (entree->EstThreadCourant()) return entree->FObjet;
  std::unique_ptr<TObject> donnees(CreerDonnees());
  FObjetsParThread.push_back(std::make_unique<TObjetDeThread>(donnees.get()));
  return donnees.release();
}

void TStockageParThread::Nettoyer() {
  std::vector<TObject*> aLiberer;
  {
    std::lock_guard<std::mutex> verrou(FVerrou);
    std::erase_if(FObjetsParThread, [&](const std::unique_ptr<TObjetDeThread>& AEntree) {
      if (!AEntree->EstThreadTermine()) return false;
      aLiberer.push_back(AEntree->FObjet);
      return true;
    });
  }
  if (!aLiberer.empty()) LibererListeDonnees(aLiberer);
}

int32_t TStockageParThread::NombreThreads() {
  std::lock_guard<std::mutex> verrou(FVerrou);
  return static_cast<int32_t>(FObjetsParThread.size());
}

void TStockageParThread::LibererDonnees(TObject* AObjet, bool, bool) { delete AObjet; }

void TStockageParThread::LibererListeDonnees(const std::vector<TObject*>& AObjets) {
  for (TObject* objet : AObjets) LibererDonnees(objet, false, true);
}

TInterfaceList* TStockageInterfacesParThread::GetDonnees() {
  return static_cast<TInterfaceList*>(TStockageParThread::GetDonnees());
}

TObject* TStockageInterfacesParThread::CreerDonnees() { return new TInterfaceList; }
