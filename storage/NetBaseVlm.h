#pragma once
// What the stored base of the grades product adds to the school base: here,
// the stored password of the supervisor of the users base, which the grades
// product compares with the password of the placeholder teacher.
// Main thread only.
#include "foundation/MotDePasseCrypte.h"

namespace NetBaseVlm {

// The stored (scrambled) password of the users base's supervisor: the user
// whose number the users table keeps for its supervisor (the default user
// "SPR"). When that user cannot be read (no users base, no supervisor, a
// missing row), the stored form of an empty password; never an error.
void MotDePasseSuperviseur(TypeMotDePasseCrypte& AMotDePasse);

}  // namespace NetBaseVlm
