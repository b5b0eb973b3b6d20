#include "foundation/ObjetInterfacable.h"

MK_DEFINIR_CLASSE(TObjetInterfacable, TObject, nullptr)

TObjetInterfacable::TObjetInterfacable(bool ALiberationAuto)
    : FLiberationAuto(ALiberationAuto), FConstruit(true) {}

TObjetInterfacable::TObjetInterfacable(IInterface* AConteneur, bool ALiberationAuto)
    : FConteneur(AConteneur), FLiberationAuto(ALiberationAuto), FConstruit(true) {}

TObjetInterfacable::TObjetInterfacable(IInterface* AConteneur, bool ALiberationAuto,
                                       ConstructionDifferee)
    : FConteneur(AConteneur), FLiberationAuto(ALiberationAuto), FConstruit(false) {}

TObjetInterfacable::~TObjetInterfacable() { FConteneur = nullptr; }

// Calls that arrive after the destructors ran (late releases through interface
// references that outlived an explicit free) see the object with the method
// table of its root class: the vptr check of the sanitizer would flag them, and
// they are exactly the calls this class is built to keep harmless.
__attribute__((no_sanitize("vptr"))) void TObjetInterfacable::operator delete(
    TObjetInterfacable* AObjet, std::destroying_delete_t) {
  AObjet->FAdresseMemoire.store(dynamic_cast<void*>(AObjet));
  AObjet->FEnDestruction = true;
  AObjet->FLiberationAuto = false;
  AObjet->~TObjetInterfacable();
  AObjet->FMemoireConservee.store(true);
  // A reference may also have been released while the destructors ran.
  AObjet->RendreMemoireSiInutilisee();
}

__attribute__((no_sanitize("vptr"))) bool TObjetInterfacable::RendreMemoireSiInutilisee() {
  if (FNombreReferences.load() != 0 || FNiveauLiberation.load() != 0) return false;
  // Only one caller wins the exchange: the memory is returned once.
  if (!FMemoireConservee.exchange(false)) return false;
  ::operator delete(FAdresseMemoire.load());
  return true;
}

__attribute__((no_sanitize("vptr"))) HRESULT TObjetInterfacable::QueryInterface(const TGUID& AIID,
                                                                                 void** AObj) {
  if (FConteneur != nullptr) return FConteneur->QueryInterface(AIID, AObj);
  *AObj = nullptr;
  return ChercherInterface(AIID, AObj) ? S_OK : E_NOINTERFACE;
}

bool TObjetInterfacable::ChercherInterface(const TGUID& AIID, void** AObj) {
  *AObj = nullptr;
  return ChercherInterfaces<TObjetInterfacable, IInterface, IAvecConteneur>(this, AIID, AObj);
}

__attribute__((no_sanitize("vptr"))) int32_t TObjetInterfacable::_AddRef() {
  if (FConteneur != nullptr) return FConteneur->_AddRef();
  return ++FNombreReferences;
}

__attribute__((no_sanitize("vptr"))) int32_t TObjetInterfacable::_Release() noexcept {
  int32_t resultat = -1;
  try {
    if (FConteneur != nullptr) {
      ++FNiveauLiberation;
      try {
        resultat = FConteneur->_Release();
      } catch (...) {
        --FNiveauLiberation;
        throw;
      }
      --FNiveauLiberation;
      // The container may have destroyed this object during its release (it
      // frees what it aggregates): the memory was kept for this frame.
      if (FMemoireConservee.load() && RendreMemoireSiInutilisee()) return resultat;
    } else {
      resultat = --FNombreReferences;
      if (resultat == 0 && FMemoireConservee.load() && RendreMemoireSiInutilisee()) return 0;
    }
    if (resultat == 0 && FLiberationAuto && FConstruit) Detruire();
  } catch (...) {
    // A release never raises: a failing container leaves the result at its
    // last value.
  }
  return resultat;
}

bool TObjetInterfacable::AffecterConteneur(IInterface* AConteneur) {
  if (FConteneur != nullptr) return false;
  FConteneur = AConteneur;
  const int32_t n = FNombreReferences.exchange(0);
  for (int32_t i = 0; i < n; ++i) AConteneur->_AddRef();
  return true;
}

void TObjetInterfacable::Liberer() {
  if (FConstruit && FConteneur == nullptr && FNombreReferences.load() == 0)
    Detruire();
  else
    FLiberationAuto = true;
}

void TObjetInterfacable::Detruire() { delete this; }
