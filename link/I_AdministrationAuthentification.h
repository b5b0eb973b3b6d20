#pragma once
// IAdministrationAuthentification: how the program checks its administrator
// (the users base's reserved account "SPR") before administration work, and
// whether that account may be used at all. Registered by the application at
// start under its GUID; nothing is asked when none is registered.
// Main thread only.
#include "foundation/Interface.h"

class IAdministrationAuthentification : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2196820A-5081-4A81-9F2E-1947E16FDAC7}"_guid;
  // Asks the administrator's password (three attempts); true when it was
  // accepted. Never asks when nobody can answer (no terminal, service mode).
  virtual bool Authentifier() = 0;
  // True when the administrator's record exists in the users base and its
  // password has at least 8 characters.
  virtual bool MotDePasseAdministrateurValide() = 0;
  // Whether the connected user is a delegated administrator for the current
  // server profile (never, in this program).
  virtual bool EstAdministrateurDelegue() = 0;

 protected:
  ~IAdministrationAuthentification() = default;
};
