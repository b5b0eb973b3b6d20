#pragma once
// TObjetInterfacableExtensible: an interfaced object to which other interfaced
// objects are attached as extensions under GUIDs. An extension is aggregated:
// it hands its identity and its counting to this object, so a lookup on this
// object reaches the extensions' interfaces and a lookup on an extension
// reaches everything of this object. Extensions go with the object.
#include <unordered_map>

#include "foundation/ObjetInterfacable.h"

class IInterfaceExtensible : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{E9500582-8844-43F5-AF12-3923B0E5892D}"_guid;
  // Attaches AExtension under AGuid; false (nothing changed) when AExtension
  // is nil or lacks the interface AGuid, when AGuid is already taken here, or
  // when AExtension already has a container.
  virtual bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;

 protected:
  ~IInterfaceExtensible() = default;
};

class TObjetInterfacableExtensible : public TObjetInterfacable, public virtual IInterfaceExtensible {
  MK_CLASSE(TObjetInterfacableExtensible);

 public:
  using TObjetInterfacable::TObjetInterfacable;
  ~TObjetInterfacableExtensible() override;

  bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  struct TExtension {
    void* Interface;       // the interface of the GUID, uncounted
    IInterface* Objet;     // the extension, through which it is released
  };
  // Created on the first attempt to attach an extension.
  std::unordered_map<TGUID, TExtension, HashGUID>* FTableExtensions = nullptr;
};
