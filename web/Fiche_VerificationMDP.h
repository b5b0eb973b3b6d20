#pragma once
// TDlgVerificationMDP: the "Connexion" dialog through which the
// administrator types the password of the reserved account the server logs
// in to the main server with. The dialog is the state of its controls
// (shown or not; OK, Cancel, the password field and the dialog itself
// enabled or not) and what its buttons do; with windows, a window shows
// that state (it follows OnChangement) and hands its buttons here. It knows
// nothing of the connection: it talks to an IGestionVerificationMDPReseau,
// which its creator gives it and keeps.
// Main thread only.
#include <functional>

#include "foundation/Interface.h"
#include "platform/Texte.h"

// What the dialog asks of the object behind it.
class IGestionVerificationMDPReseau : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1D6C550C-8928-4598-B8A1-CF910CAD8203}"_guid;
  // The caption (empty: the dialog's own), the account, and whether the
  // account may be edited.
  virtual void IdentiteParDefaut(Chaine& ATitre, Chaine& ACompte, bool& ACompteModifiable) = 0;
  // The account and the password typed.
  virtual void ValiderSaisie(const Chaine& ACompte, const Chaine& AMotDePasse) = 0;
  // The entry was given up.
  virtual void AnnulerSaisie() = 0;

 protected:
  ~IGestionVerificationMDPReseau() = default;
};

class TDlgVerificationMDP {
 public:
  explicit TDlgVerificationMDP(const Chaine& ACaption);
  // The window is told (OnLiberation) so that it lets go of the state.
  ~TDlgVerificationMDP();
  TDlgVerificationMDP(const TDlgVerificationMDP&) = delete;
  TDlgVerificationMDP& operator=(const TDlgVerificationMDP&) = delete;

  // Not owned; nil: the buttons only enable and disable the input.
  void SetGestion(IGestionVerificationMDPReseau* AGestion) { FGestion = AGestion; }

  // Shown: the caption, the account and whether it may be edited asked of
  // the object behind it, the password emptied, the input allowed.
  void Afficher();
  void Masquer();
  // The account typed, when it may be edited.
  void SetCompte(const Chaine& ACompte) { FCompte = ACompte; }
  // OK: the input forbidden (until allowed again), then the account and the
  // upper-cased password handed on. The typed password is not kept. A
  // password the stored field would cut (more than 12 characters once
  // upper-cased, a NUL) is handed nowhere: the refusal's text goes to
  // OnRefus and stays in Refus(), and the input is allowed again.
  void Valider(const Chaine& AMotDePasse);
  // Cancel and the title's close button.
  void Annuler();

  // OK, Cancel, the password field and the dialog enabled, or disabled.
  void AutoriserSaisie() { DefinirSaisie(true); }
  void InterdireSaisie() { DefinirSaisie(false); }

  const Chaine& Caption() const { return FCaption; }
  const Chaine& Compte() const { return FCompte; }
  bool CompteModifiable() const { return FCompteModifiable; }
  bool Visible() const { return FVisible; }
  bool Enabled() const { return FEnabled; }
  bool BtnOKEnabled() const { return FBtnOKEnabled; }
  bool BtnCancelEnabled() const { return FBtnCancelEnabled; }
  bool EditMotDePasseEnabled() const { return FEditMotDePasseEnabled; }
  // The last refusal of Valider; emptied when the dialog is shown and at
  // each Valider.
  const Chaine& Refus() const { return FRefus; }

  // After each change of the state above (shown, hidden, input allowed or
  // forbidden): what a window showing it follows.
  std::function<void()> OnChangement;
  // The state is being freed.
  std::function<void()> OnLiberation;
  // Valider refused the password: what a window shows its user.
  std::function<void(const Chaine&)> OnRefus;

 private:
  void DefinirSaisie(bool AAutorisee);
  void Signaler();

  IGestionVerificationMDPReseau* FGestion = nullptr;
  Chaine FCaption;
  Chaine FCompte;
  Chaine FRefus;
  bool FCompteModifiable = true;
  bool FVisible = false;
  bool FEnabled = true;
  bool FBtnOKEnabled = true;
  bool FBtnCancelEnabled = true;
  bool FEditMotDePasseEnabled = true;
};
