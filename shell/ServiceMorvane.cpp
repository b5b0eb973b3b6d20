#include "shell/ServiceMorvane.h"

#include <cassert>

#include "shell/EvenementsProgramme.h"

MK_DEFINIR_CLASSE(TServiceMorvane, TObjetInterfacable, nullptr);
MK_DEFINIR_CLASSE(TServiceInterfaces, TServiceMorvane, nullptr);

TServiceMorvane::TServiceMorvane(const Chaine& ANom, TStockageDonnees* AStockage, bool ALiberationAuto)
    : TObjetInterfacable(ALiberationAuto), FNom(ANom), FStockage(AStockage) {}

TServiceMorvane::~TServiceMorvane() {
  // Subscribers learn that the service goes off before it goes away.
  SetServiceActif(false);
  if (FStockage != nullptr && FStockage->Proprietaire() == this) delete FStockage;
}

bool TServiceMorvane::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceMorvane, IServiceMorvane>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TServiceMorvane::GetNom(Chaine& ANom) { ANom = FNom; }

bool TServiceMorvane::GetServiceActif() { return FServiceActif; }

void TServiceMorvane::SetServiceActif(bool AServiceActif) {
  if (FServiceActif == AServiceActif) return;
  FServiceActif = AServiceActif;
  GestionnaireEvenementsProgramme().Event<TActivationServiceEvent>().Invoke()(this);
}

bool TServiceMorvane::GetInvoquerUneSeuleFois() { return FInvoquerUneSeuleFois; }

void TServiceMorvane::SetInvoquerUneSeuleFois(bool AUneSeuleFois) { FInvoquerUneSeuleFois = AUneSeuleFois; }

void TServiceMorvane::Invoquer(IPtr<IErreur>& AErreur) {
  if (FInvocationEnCours) {
    AErreur.reset();
    return;
  }
  FInvocationEnCours = true;
  try {
    if (FStockage != nullptr) FStockage->Nettoyer();
    Executer(AErreur);
    if (AErreur) GestionnaireEvenementsProgramme().Event<TErreurServiceEvent>().Invoke()(this, AErreur.get());
  } catch (...) {
    // Not swallowed: the exception goes on to the message loop. The service
    // must not stay marked as running, or it would never be invoked again.
    FInvocationEnCours = false;
    throw;
  }
  FinInvocation();
}

void TServiceMorvane::FinInvocation() {
  FInvocationEnCours = false;
  if (FInvoquerUneSeuleFois) SetServiceActif(false);
}

TServiceInterfaces::TServiceInterfaces(const Chaine& ANom, TStockageDonnees* AStockage, bool ALiberationAuto)
    : TServiceMorvane(ANom, AStockage, ALiberationAuto) {
  if (FStockage == nullptr) FStockage = new TStockageInterfaces(this);
}

bool TServiceInterfaces::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceInterfaces, IServiceInterfaces>(this, AIID, AObj) ||
         TServiceMorvane::ChercherInterface(AIID, AObj);
}

TInterfaceList& TServiceInterfaces::Interfaces() {
  auto* liste = dynamic_cast<TInterfaceList*>(FStockage->GetDonnees());
  assert(liste != nullptr && "le stockage d'un service d'interfaces tient une liste d'interfaces");
  return *liste;
}

bool TServiceInterfaces::Ajouter(const IPtr<IInterface>& AInterface) {
  TInterfaceList& liste = Interfaces();
  if (liste.IndexOf(AInterface) >= 0) return false;
  liste.Add(AInterface);
  return true;
}

bool TServiceInterfaces::Enlever(const IPtr<IInterface>& AInterface) { return Interfaces().Remove(AInterface) >= 0; }
