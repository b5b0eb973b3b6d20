#include "foundation/Instanciateur.h"

MK_DEFINIR_CLASSE(TCustomInstanciateur, TObjetInterfacable, nullptr)

TCustomInstanciateur::TCustomInstanciateur(TClass AClasse)
    : TObjetInterfacable(true), FClasse(AClasse) {}

void TCustomInstanciateur::InstancierInterface(IPtr<IInterface>& AInterface) {
  AInterface = nullptr;
  TObject* objet = Instancier();
  if (objet == nullptr) return;
  IInterface* interface = dynamic_cast<IInterface*>(objet);
  if (interface == nullptr) {
    // Nobody else holds the instance: handing out nil must not leak it.
    delete objet;
    return;
  }
  AInterface = interface;
}

bool TCustomInstanciateur::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCustomInstanciateur, IInstanciateur>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
