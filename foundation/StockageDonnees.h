#pragma once
// Data stores: an object that keeps the data of its owner (a service) and
// hands it out on request. TStockageInterfaces keeps one interface list.
#include "foundation/InterfaceList.h"
#include "platform/Classe.h"

class TStockageDonnees : public TObject {
  MK_CLASSE(TStockageDonnees);

 public:
  // AProprietaire is not owned.
  explicit TStockageDonnees(TObject* AProprietaire);
  TStockageDonnees(const TStockageDonnees&) = delete;
  TStockageDonnees& operator=(const TStockageDonnees&) = delete;

  // The data object, owned by the store.
  virtual TObject* GetDonnees() = 0;
  // Frees what is no longer needed; nothing here.
  virtual void Nettoyer();

  TObject* Proprietaire() const { return FProprietaire; }

 protected:
  TObject* FProprietaire;
};

class TStockageInterfaces : public TStockageDonnees {
  MK_CLASSE(TStockageInterfaces);

 public:
  explicit TStockageInterfaces(TObject* AProprietaire);

  TInterfaceList* GetDonnees() override;

 protected:
  TInterfaceList FInterfaces;
};
