#pragma once
// The interfaces by which the program reaches the live users base kept by
// the users-base manager of the link (registered in the program-wide
// registry under both GUIDs), and the getters that the web layer, the link
// and the settings screens use. Main thread only.
#include "foundation/Interface.h"

class TBaseXiUtilisateurs;
class TNetBaseUtilisateurs;
class TXiAffectationUtilisateur;
class TXiGroupeUtilisateurs;
class TXiLiveEdu;
class TXiProfilServeur;
class TXiUtilisateur;

class IGestionBaseUtilisateurs : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}"_guid;
  // The users base object of the manager's copy (nil when none).
  virtual TBaseXiUtilisateurs* GetBaseUtilisateurs() = 0;
  // Its persistent base (nil when none), whose service proxies reach the
  // main server's users services.
  virtual TNetBaseUtilisateurs* GetNetBaseUtilisateurs() = 0;

 protected:
  ~IGestionBaseUtilisateurs() = default;
};

// The manager's own operations (creation and release of the base, the
// users-base stream, refresh) are declared with the manager.
class IGestionNetBaseUtilisateurs : public virtual IGestionBaseUtilisateurs {
 public:
  static constexpr TGUID IID = "{783C5CAB-2AAC-4BDD-9289-F35B5E566B7A}"_guid;

 protected:
  ~IGestionNetBaseUtilisateurs() = default;
};

namespace I_GestionBaseUtilisateurs {
// The interface registered under its GUID; nil when none; EIntfCastError
// "Interface non supportée" when the registered object lacks it.
IPtr<IGestionBaseUtilisateurs> GestionBaseUtilisateurs();
// The tables of the live users base; nil on any error (nothing registered,
// no base, a failing manager).
TXiProfilServeur* TableProfilsServeur();
TXiGroupeUtilisateurs* TableGroupesUtilisateurs();
TXiUtilisateur* TableUtilisateurs();
TXiAffectationUtilisateur* TableAffectationsUtilisateurs();
TXiLiveEdu* TableLiveEdu();
}  // namespace I_GestionBaseUtilisateurs

namespace I_GestionNetBaseUtilisateurs {
// As GestionBaseUtilisateurs, for the manager's own interface.
IPtr<IGestionNetBaseUtilisateurs> GestionNetBaseUtilisateurs();
}  // namespace I_GestionNetBaseUtilisateurs
