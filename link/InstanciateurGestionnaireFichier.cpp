#include "link/InstanciateurGestionnaireFichier.h"

#include "foundation/DictionnaireExtensions.h"

MK_DEFINIR_CLASSE(TInstanciateurGestionnaireFichier, TObjetInterfacable, nullptr);

TObject* TInstanciateurGestionnaireFichier::Instancier(const Chaine& /*ANomFichier*/, TNetBase* /*ANetBase*/,
                                                       IInterface* /*AIHMGestionFichier*/) {
  return nullptr;
}

bool TInstanciateurGestionnaireFichier::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInstanciateurGestionnaireFichier, IInstanciateurGestionnaireFichier>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

IPtr<IInstanciateurGestionnaireFichier> InstanciateurGestionnaireFichier() {
  return GetExtensionTypee<IInstanciateurGestionnaireFichier>();
}
