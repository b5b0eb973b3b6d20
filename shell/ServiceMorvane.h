#pragma once
// Application services: background duties invoked from the main thread's
// message loop when it has nothing else to do (see ServicesApplication.h for
// the registry that invokes them). A service can be switched on and off, can
// switch itself off after one invocation and refuses re-entry (its work may
// pump messages and so reach the registry again). Its activation changes and
// the errors of its work go out through the program-wide events
// TActivationServiceEvent and TErreurServiceEvent. Main thread only.
#include "foundation/I_Resultat.h"
#include "foundation/Methode.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/StockageDonnees.h"

class IServiceMorvane : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}"_guid;
  virtual void GetNom(Chaine& ANom) = 0;
  virtual bool GetServiceActif() = 0;
  virtual void SetServiceActif(bool AServiceActif) = 0;
  virtual bool GetInvoquerUneSeuleFois() = 0;
  virtual void SetInvoquerUneSeuleFois(bool AUneSeuleFois) = 0;
  // Runs the service's work; AErreur receives the error it reported, or nil.
  virtual void Invoquer(IPtr<IErreur>& AErreur) = 0;

 protected:
  ~IServiceMorvane() = default;
};

// A service working on a list of interfaces.
class IServiceInterfaces : public virtual IServiceMorvane {
 public:
  static constexpr TGUID IID = "{F8BCB4C7-9BA5-4079-A002-0A0301413796}"_guid;
  virtual bool Ajouter(const IPtr<IInterface>& AInterface) = 0;
  virtual bool Enlever(const IPtr<IInterface>& AInterface) = 0;

 protected:
  ~IServiceInterfaces() = default;
};

// Raised when a service is switched on or off.
using TActivationServiceEvent = TMethode<void(IServiceMorvane* AServiceMorvane), struct EtiquetteActivationService>;
// Raised when the work of a service reported an error.
using TErreurServiceEvent =
    TMethode<void(IServiceMorvane* AServiceMorvane, IErreur* AResultat), struct EtiquetteErreurService>;

class TServiceMorvane : public TObjetInterfacable, public virtual IServiceMorvane {
  MK_CLASSE(TServiceMorvane);

 public:
  // AStockage (may be nil) is freed with the service when its owner is the
  // service itself. The service starts off.
  TServiceMorvane(const Chaine& ANom, TStockageDonnees* AStockage, bool ALiberationAuto = false);
  ~TServiceMorvane() override;

  void GetNom(Chaine& ANom) override;
  bool GetServiceActif() override;
  // Raises TActivationServiceEvent when the value changes.
  void SetServiceActif(bool AServiceActif) override;
  bool GetInvoquerUneSeuleFois() override;
  void SetInvoquerUneSeuleFois(bool AUneSeuleFois) override;
  // Does nothing (AErreur cleared) while an invocation is under way.
  // Otherwise cleans the store and runs Executer; a reported error goes to
  // TErreurServiceEvent. An exception of the work passes on, the service
  // being ready to be invoked again.
  void Invoquer(IPtr<IErreur>& AErreur) override;

  bool InvocationEnCours() const { return FInvocationEnCours; }
  TStockageDonnees* Stockage() const { return FStockage; }

 protected:
  // The service's work.
  virtual void Executer(IPtr<IErreur>& AErreur) = 0;
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  Chaine FNom;
  bool FInvoquerUneSeuleFois = false;
  bool FInvocationEnCours = false;
  bool FServiceActif = false;
  TStockageDonnees* FStockage;

 private:
  void FinInvocation();
};

class TServiceInterfaces : public TServiceMorvane, public virtual IServiceInterfaces {
  MK_CLASSE(TServiceInterfaces);

 public:
  // Without AStockage the service makes and owns a TStockageInterfaces; a
  // given store must hold a TInterfaceList.
  TServiceInterfaces(const Chaine& ANom, TStockageDonnees* AStockage = nullptr, bool ALiberationAuto = false);

  // True when AInterface was added (it was not in the list yet).
  bool Ajouter(const IPtr<IInterface>& AInterface) override;
  // True when AInterface was in the list.
  bool Enlever(const IPtr<IInterface>& AInterface) override;

 protected:
  TInterfaceList& Interfaces();
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
