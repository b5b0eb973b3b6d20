#pragma once
// TPasswordDlgSkinee: the windowed program's user and password dialog of
// the users base (client 208 x 135, titled as the login asks, else
// "Identification"), modal, centred,
// with the band's close button only. It is how NetUserSkinee's login asks
// when there are windows: an IInviteSaisie that asks both texts together
// (IDialogueConnexion). Leaving a field upper-cases its text; Enter in the
// user-name field goes to the password field, in the password field to OK;
// OK gives both texts upper-cased; Cancel, Escape and the close button give
// nothing. The password never stays in the dialog: its field is emptied at
// each showing and as soon as it is read, the copies made wiped.
//
// Installer makes the administrator's login (TAdminServeurAuthentification)
// ask through a new dialog of this kind while the windows are open; the
// windowed start calls it once the windows are open. Main thread only.
#include <cstdint>
#include <memory>

#include "link/NetUserSkinee.h"
#include "platform/InviteTerminal.h"
#include "ui/kit/FormArrondie.h"

class TLibelleEcran;
class TMKbsSkinButton;
class TMKbsSkinEdit;
class TMKbsSkinPasswordEdit;

class TPasswordDlgSkinee : public TMKSkinFormArrondie, public IInviteSaisie, public IDialogueConnexion {
  MK_CLASSE(TPasswordDlgSkinee);

 public:
  explicit TPasswordDlgSkinee(TComponent* AOwner);
  ~TPasswordDlgSkinee() override;
  static TComponent* Creer(TComponent* AOwner) { return new TPasswordDlgSkinee(AOwner); }
  // A new dialog without owner, through the skin manager (skin 1) when one
  // is registered; nil while the windows are not open.
  static std::unique_ptr<TPasswordDlgSkinee> Nouveau();
  // The administrator's login asks through Nouveau's dialogs.
  static void Installer();
  // The dialog now shown modally by Saisir, nil when none.
  static TPasswordDlgSkinee* Affiche();

  // IDialogueConnexion.
  bool Saisir(const Chaine& ACaption, Chaine& AUtilisateur, Chaine& AMotDePasse, bool AUtilisateurFixe) override;
  // IInviteSaisie: the windows are open. A single question shows the
  // dialog too: the user name with the password field (its answer
  // dropped), or the password under an empty fixed name.
  bool Disponible() override;
  bool LireTexte(const Chaine& AInvite, Chaine& AReponse) override;
  bool LireSecret(const Chaine& AInvite, Chaine& AReponse) override;

  bool UtilisateurFixe() const { return FUtilisateurFixe; }
  void SetUtilisateurFixe(bool AFixe) { FUtilisateurFixe = AFixe; }

  TLibelleEcran* Label2() const { return FLabel2; }
  TMKbsSkinEdit* EditLogin() const { return FEditLogin; }
  TLibelleEcran* Label1() const { return FLabel1; }
  TMKbsSkinPasswordEdit* EditMotDePasse() const { return FEditMotDePasse; }
  TMKbsSkinButton* OKBtn() const { return FOKBtn; }
  TMKbsSkinButton* CancelBtn() const { return FCancelBtn; }

 protected:
  void DoShow() override;

 private:
  void Majuscules(TMKbsSkinEdit& AEdit);
  void ViderMotDePasse();

  TLibelleEcran* FLabel2 = nullptr;
  TMKbsSkinEdit* FEditLogin = nullptr;
  TLibelleEcran* FLabel1 = nullptr;
  TMKbsSkinPasswordEdit* FEditMotDePasse = nullptr;
  TMKbsSkinButton* FOKBtn = nullptr;
  TMKbsSkinButton* FCancelBtn = nullptr;
  bool FUtilisateurFixe = false;
  Chaine FCaptionDemandee;
};
