#pragma once
// TAdminServeurAuthentification: the administrator's login before the
// server's administration work. The administrator is the users base's
// reserved account "SPR"; its password is asked at the controlling terminal
// (three attempts), checked by the connected-user service and against the
// current server profile. A program without a terminal, or running as a
// service, never asks: the login is refused at once. The application
// registers one under IAdministrationAuthentification. Main thread only.
#include <memory>

#include "foundation/ObjetInterfacable.h"
#include "link/I_AdministrationAuthentification.h"

class IInviteSaisie;

class TAdminServeurAuthentification : public TObjetInterfacable, public IAdministrationAuthentification {
  MK_CLASSE(TAdminServeurAuthentification);

 public:
  // Self-freeing; asks at the controlling terminal.
  TAdminServeurAuthentification();
  // Asks AInvite instead (a scripted prompt, for tests).
  explicit TAdminServeurAuthentification(std::unique_ptr<IInviteSaisie> AInvite);
  ~TAdminServeurAuthentification() override;

  bool Authentifier() override;
  bool MotDePasseAdministrateurValide() override;
  bool EstAdministrateurDelegue() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::unique_ptr<IInviteSaisie> FInvite;
};
