#include "foundation/ObjetInterfacableExtensible.h"

MK_DEFINIR_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable, nullptr)

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
  if (FTableExtensions == nullptr) return;
  for (const auto& [guid, extension] : *FTableExtensions) {
    // The extension's release is counted on this object: taking one reference
    // first brings the count back to where it was, so a free-when-unreferenced
    // extension sees 0 and destroys itself.
    _AddRef();
    extension.Objet->_Release();
  }
  delete FTableExtensions;
  FTableExtensions = nullptr;
}

bool TObjetInterfacableExtensible::AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) {
  if (FTableExtensions == nullptr)
    FTableExtensions = new std::unordered_map<TGUID, TExtension, HashGUID>;
  if (AExtension == nullptr) return false;
  void* interface = nullptr;
  if (AExtension->QueryInterface(AGuid, &interface) != S_OK || interface == nullptr) return false;
  // The reference taken by the lookup is dropped on the way out; once the
  // extension has this object as its container, that release counts here.
  IInterface* objet = AExtension;
  struct Relacher {
    IInterface* Objet;
    ~Relacher() { Objet->_Release(); }
  } relacher{objet};
  if (FTableExtensions->contains(AGuid)) return false;
  if (!AExtension->AffecterConteneur(CommeInterface())) return false;
  FTableExtensions->emplace(AGuid, TExtension{interface, objet});
  return true;
}

bool TObjetInterfacableExtensible::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (ChercherInterfaces<TObjetInterfacableExtensible, IInterfaceExtensible>(this, AIID, AObj) ||
      TObjetInterfacable::ChercherInterface(AIID, AObj))
    return true;
  if (FTableExtensions == nullptr) return false;
  const auto it = FTableExtensions->find(AIID);
  if (it == FTableExtensions->end()) return false;
  // Counted on this object: the extension delegates its counting here.
  it->second.Objet->_AddRef();
  *AObj = it->second.Interface;
  return true;
}
