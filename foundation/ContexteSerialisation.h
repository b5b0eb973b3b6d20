#pragma once
// The serialisation context: objects and interfaces shared by name between
// the parts of one serialisation (for instance the base being read), given to
// a formatter by its creator. Objects are not owned; interfaces are counted.
// Used by one thread at a time, like the formatter that holds it.
#include <unordered_map>

#include "foundation/ObjetInterfacable.h"

class IContexteSerialisation : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{665A926C-FCCC-4A68-93AB-744271BB08A1}"_guid;
  // Names that were never set raise EListError "Elément introuvable".
  virtual TObject* GetObjetNomme(const Chaine& ANom) = 0;
  // Nil removes the name; otherwise adds or replaces.
  virtual void SetObjetNomme(const Chaine& ANom, TObject* AObjet) = 0;
  virtual void GetInterfaceNommee(const Chaine& ANom, IPtr<IInterface>& AInterface) = 0;
  virtual void SetInterfaceNommee(const Chaine& ANom, IInterface* AInterface) = 0;

 protected:
  ~IContexteSerialisation() = default;
};

// Created free-when-unreferenced. The base layer's context answers the base
// being read from an override of GetObjetNomme.
class TContexteSerialisation : public TObjetInterfacable, public IContexteSerialisation {
  MK_CLASSE(TContexteSerialisation);

 public:
  TContexteSerialisation();

  TObject* GetObjetNomme(const Chaine& ANom) override;
  void SetObjetNomme(const Chaine& ANom, TObject* AObjet) override;
  void GetInterfaceNommee(const Chaine& ANom, IPtr<IInterface>& AInterface) override;
  void SetInterfaceNommee(const Chaine& ANom, IInterface* AInterface) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::unordered_map<Chaine, TObject*> FObjets;
  std::unordered_map<Chaine, IPtr<IInterface>> FInterfaces;
};
