#pragma once
// The change of a user's password in the users base, by the users service
// of the main server. Beside the list of open bases (datacore/ListeNetBases.h)
// in name, it lives here because it reads the users table. The password is
// handed to the service and nowhere else: never journalled nor traced.
// Main thread only.
#include <cstdint>

#include "platform/Texte.h"

namespace ListeNetBases {

// Asks the users service, reached through the service proxies of the users
// base, to give the user ANumeroUtilisateur the password ANouveauMotDePasse.
// False when the users table is missing or holds no such user, when the
// user may not change the password (MDPModifiable False) unless AForce, or
// when reaching or calling the service raises; True once the service took
// the password.
bool ModifierMotDePasseUtilisateur(uint32_t ANumeroUtilisateur, const Chaine& ANouveauMotDePasse, bool AForce);
// ModifierMotDePasseUtilisateur, forced.
bool ForcerMotDePasseUtilisateur(uint32_t ANumeroUtilisateur, const Chaine& ANouveauMotDePasse);

}  // namespace ListeNetBases
