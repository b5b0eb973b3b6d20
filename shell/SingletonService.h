#pragma once
// Class-only access to one application service. A descendant T declares
//   static void GetService(bool ACreer, IPtr<IServiceMorvane>& AService);
// which answers its instance, creating it (and registering it in
// TServicesApplication) when ACreer is true, and `static void Finaliser();`.
// Main thread only.
#include "foundation/ClasseFinalisable.h"
#include "shell/ServiceMorvane.h"

template <class T>
class TSingletonService : public TClasseFinalisable {
 public:
  static Chaine GetNom() {
    Chaine nom;
    Service(true)->GetNom(nom);
    return nom;
  }
  // False when the service was never created (it is not created here).
  static bool GetServiceActif() {
    const IPtr<IServiceMorvane> service = Service(false);
    return service && service->GetServiceActif();
  }
  // Creates the service only to switch it on.
  static void SetServiceActif(bool AServiceActif) {
    const IPtr<IServiceMorvane> service = Service(AServiceActif);
    if (service) service->SetServiceActif(AServiceActif);
  }
  static bool GetInvoquerUneSeuleFois() {
    const IPtr<IServiceMorvane> service = Service(false);
    return service && service->GetInvoquerUneSeuleFois();
  }
  // Creates the service only to set the flag.
  static void SetInvoquerUneSeuleFois(bool AUneSeuleFois) {
    const IPtr<IServiceMorvane> service = Service(AUneSeuleFois);
    if (service) service->SetInvoquerUneSeuleFois(AUneSeuleFois);
  }
  static void Invoquer(IPtr<IErreur>& AErreur) { Service(true)->Invoquer(AErreur); }

 protected:
  static IPtr<IServiceMorvane> Service(bool ACreer) {
    IPtr<IServiceMorvane> service;
    T::GetService(ACreer, service);
    return service;
  }
};

template <class T>
class TSingletonServiceInterfaces : public TSingletonService<T> {
 public:
  static bool Ajouter(const IPtr<IInterface>& AInterface) {
    return InterfaceComme<IServiceInterfaces>(TSingletonService<T>::Service(true).get())->Ajouter(AInterface);
  }
  // False when the service was never created.
  static bool Enlever(const IPtr<IInterface>& AInterface) {
    const IPtr<IServiceInterfaces> service = Supports<IServiceInterfaces>(TSingletonService<T>::Service(false).get());
    return service && service->Enlever(AInterface);
  }
};
