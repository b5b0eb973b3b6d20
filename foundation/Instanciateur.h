#pragma once
// Class factories: an instanciator creates fresh instances of one class, so
// that an object read back by its class name (serialised objects, exceptions,
// results) can be re-created. A class's instanciator is attached as an
// extension of the class's meta-information under IInstanciateur's GUID.
#include "foundation/ObjetInterfacable.h"

class IInstanciateur : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}"_guid;
  // A new instance, owned by the caller; null when none can be made.
  virtual TObject* Instancier() = 0;
  // A new instance through its IInterface; nil when none was made. An
  // instance that is not an interfaced object is freed and nil is answered.
  virtual void InstancierInterface(IPtr<IInterface>& AInterface) = 0;

 protected:
  ~IInstanciateur() = default;
};

// The base of the instanciators; created free-when-unreferenced.
class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur {
  MK_CLASSE(TCustomInstanciateur);

 public:
  explicit TCustomInstanciateur(TClass AClasse);

  // A new instance of FClasse.
  TObject* Instancier() override = 0;
  void InstancierInterface(IPtr<IInterface>& AInterface) override;

  TClass Classe() const { return FClasse; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  TClass FClasse;
};
