#pragma once
// The login of a user of the users base at the terminal: the user name and
// the password are asked (up to three attempts), checked by the
// connected-user service, and the user must be assigned to the current
// server profile. Refusals are reported through the message box
// (MessagesAvecDelai.h) and its pause. Main thread only.
#include <cstdint>

#include "platform/Texte.h"

class IInviteSaisie;

// A window that asks the user name and the password together (the
// windowed program's dialog); ConnecterUtilisateur shows it once per
// attempt instead of asking the two questions one after the other.
class IDialogueConnexion {
 public:
  // Shows the dialog modally under ACaption with AUtilisateur in its
  // user-name field (not editable when AUtilisateurFixe) and an empty
  // password field; true on OK, both texts given back upper-cased; false
  // for any other way out (Cancel, Escape, the close button), nothing
  // given back. The dialog keeps no copy of the password.
  virtual bool Saisir(const Chaine& ACaption, Chaine& AUtilisateur, Chaine& AMotDePasse, bool AUtilisateurFixe) = 0;

 protected:
  ~IDialogueConnexion() = default;
};

namespace NetUserSkinee {

// The reasons of a refused attempt (the connected-user service gives 0, 3
// and 4; the profile test 8).
inline constexpr int32_t cRaisonAcceptee = 0;
inline constexpr int32_t cRaisonHorsProfil = 8;

// Asks ADialogue for the user name and the password and connects the user.
// ACaption: the title shown first (empty: "Connexion à <application>
// V<version>"). AUtilisateur: the user name (empty: the remembered one).
// AMotDePasse: the password used when nothing is asked (the "autologin"
// switch of the command line). AUtilisateurFixe: only the password is
// asked. AMemoriser: an accepted user becomes the remembered login and the
// connected user. ASansControleProfil: no profile test.
// AAutologinPermis off: the "autologin" switch is ignored and the question
// always asked (the administrator's gate).
// A dialog that is also an IDialogueConnexion asks both texts at once.
// Names and passwords are upper-cased. An empty user name asks again
// without counting, a few times at most. A cancelled question (or nobody at
// the terminal) ends with 0 at once, without message.
// Answers the user's Ident (0 when nobody was connected) and gives the
// user's number in ANumeroUtilisateur (0 when nobody).
uint32_t ConnecterUtilisateur(IInviteSaisie& ADialogue, const Chaine& ACaption, const Chaine& AUtilisateur,
                              const Chaine& AMotDePasse, uint32_t& ANumeroUtilisateur, bool AUtilisateurFixe,
                              bool AMemoriser, bool ASansControleProfil, bool AAutologinPermis = true);

// The article number of the current server profile (the remembered one) in
// the users base; 0 when none is set or the users base does not hold it.
uint32_t NumeroProfilServeurCourant();

// The profile test of the users base: super-users and the users table's
// designated administrator pass; any other user must belong to a users
// group of the profile AProfil.
bool EstAffecteAuProfil(uint32_t ANumeroUtilisateur, uint32_t AProfil);

}  // namespace NetUserSkinee
