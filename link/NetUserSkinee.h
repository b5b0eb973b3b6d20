#pragma once
// The login of a user of the users base at the terminal: the user name and
// the password are asked (up to three attempts), checked by the
// connected-user service, and the user must be assigned to the current
// server profile. Refusals are reported through the message box
// (MessagesAvecDelai.h) and its pause. Main thread only.
#include <cstdint>

#include "platform/Texte.h"

class IInviteSaisie;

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
// Names and passwords are upper-cased. An empty user name asks again
// without counting, a few times at most. A cancelled question (or nobody at
// the terminal) ends with 0 at once, without message.
// Answers the user's Ident (0 when nobody was connected) and gives the
// user's number in ANumeroUtilisateur (0 when nobody).
uint32_t ConnecterUtilisateur(IInviteSaisie& ADialogue, const Chaine& ACaption, const Chaine& AUtilisateur,
                              const Chaine& AMotDePasse, uint32_t& ANumeroUtilisateur, bool AUtilisateurFixe,
                              bool AMemoriser, bool ASansControleProfil);

// The article number of the current server profile (the remembered one) in
// the users base; 0 when none is set or the users base does not hold it.
uint32_t NumeroProfilServeurCourant();

// The profile test of the users base: super-users and the users table's
// designated administrator pass; any other user must belong to a users
// group of the profile AProfil.
bool EstAffecteAuProfil(uint32_t ANumeroUtilisateur, uint32_t AProfil);

}  // namespace NetUserSkinee
