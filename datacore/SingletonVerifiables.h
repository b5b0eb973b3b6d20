#pragma once
// The program-wide registry of verifiables: an application service holding
// the verifiables of the open bases, one list per thread (each thread that
// adds a verifiable sees its own list). It is created on first use,
// registered with the application services (default kind, switched off)
// and withdrawn at the end of the program. Only an interface that supports
// IVerifiable is added or removed, and one is never listed twice. When
// invoked, it runs every verifiable of the calling thread with its own
// default options (a verifiable switched off does nothing); their faults
// are gathered under "TServiceVerifiables.Verifier" and announced through
// TErreurVerificationEvent. A verifiable whose run raises is switched off
// and its exception's message reported as its fault.
#include "datacore/Verifiable.h"
#include "foundation/StockageParThread.h"
#include "shell/SingletonService.h"

// The per-thread store of the registry: once obtained, a thread's list also
// sits in a thread-local slot, which saves the store's lock.
class TStockageVerifiablesParThread : public TStockageInterfacesParThread {
  MK_CLASSE(TStockageVerifiablesParThread);

 public:
  using TStockageInterfacesParThread::TStockageInterfacesParThread;
  // Once any store of this class has begun its destruction, the slot is no
  // longer used.
  ~TStockageVerifiablesParThread() override;

  TInterfaceList* GetDonnees() override;
  // The service that frees the store with itself.
  void SetProprietaire(TObject* AProprietaire) { FProprietaire = AProprietaire; }
};

class TSingletonVerifiables : public TSingletonServiceInterfaces<TSingletonVerifiables> {
 public:
  static void GetService(bool ACreer, IPtr<IServiceMorvane>& AService);
  static void Finaliser();
  // False (and nothing changes) for an interface without IVerifiable.
  static bool Ajouter(const IPtr<IInterface>& AInterface);
  static bool Enlever(const IPtr<IInterface>& AInterface);
};
