#pragma once
// Where a base keeps its users' files: beside the base file P, in the folder
// named after P's file name without extension (blanks trimmed at its ends),
// sub-folder "UTILISATEURS":
//   /bases/Collège.vml -> /bases/Collège/UTILISATEURS/
// Each user has a settings file "<kind>_<number>.util" and a print settings
// file "<kind>_<number>.imp": the kind as two upper-case hexadecimal digits
// at least, the number as eight ("03_0000002A.util").
#include <cstdint>

#include "platform/Texte.h"

namespace FichiersUtilisateursBase {

// "<folder>/UTILISATEURS/*.*": every file of the base's users.
Chaine MasqueFichiersUtilisateurs(const Chaine& ANomFichierBase);
Chaine FichierParametresUtilisateur(const Chaine& ANomFichierBase, uint8_t AGenre, uint32_t ANumero);
Chaine FichierImpressionUtilisateur(const Chaine& ANomFichierBase, uint8_t AGenre, uint32_t ANumero);

}  // namespace FichiersUtilisateursBase
