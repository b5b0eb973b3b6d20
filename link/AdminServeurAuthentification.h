#pragma once
// TAdminServeurAuthentification: the administrator's login before the
// server's administration work. The administrator is the users base's
// reserved account "SPR"; its password is asked at the controlling terminal
// (three attempts), checked by the connected-user service and against the
// current server profile. A program without a terminal, or running as a
// service, never asks: the login is refused at once. With windows, the
// windowed start installs the maker of its password dialog, which then asks
// instead of the terminal (a new dialog for each login). The question is
// always asked: the "autologin" switch of the command line never opens the
// administrator's gate. The application registers one under
// IAdministrationAuthentification. Main thread only.
#include <memory>

#include "foundation/ObjetInterfacable.h"
#include "link/I_AdministrationAuthentification.h"

class IInviteSaisie;

// Makes the dialog that asks the administrator's password; nil when it
// cannot be made now (windows closed): the terminal asks.
using TFabriqueDialogueAdministrateur = std::unique_ptr<IInviteSaisie> (*)();

class TAdminServeurAuthentification : public TObjetInterfacable, public IAdministrationAuthentification {
  MK_CLASSE(TAdminServeurAuthentification);

 public:
  // Self-freeing; asks through the installed dialog maker, else at the
  // controlling terminal.
  TAdminServeurAuthentification();
  // Asks AInvite instead (a scripted prompt, for tests).
  explicit TAdminServeurAuthentification(std::unique_ptr<IInviteSaisie> AInvite);
  ~TAdminServeurAuthentification() override;

  bool Authentifier() override;
  bool MotDePasseAdministrateurValide() override;
  bool EstAdministrateurDelegue() override;

  // The dialog maker of the windowed program (nil: none, the terminal).
  static void InstallerFabriqueDialogue(TFabriqueDialogueAdministrateur AFabrique);
  static TFabriqueDialogueAdministrateur FabriqueDialogue();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::unique_ptr<IInviteSaisie> FInvite;
};
