#pragma once
// The parts of a base path as the persistent base uses them: "\" and "/"
// are both separators, the extension is the last dot of the file name and
// what follows it (dot included).
//   "/d/Collège.vml": dossier "/d", nom "Collège.vml", nom sans extension
//   "Collège", extension ".vml".
#include "platform/Texte.h"

namespace NetBaseChemins {

// Without final separator; empty when the path has no folder.
Chaine Dossier(const Chaine& AChemin);
Chaine NomFichier(const Chaine& AChemin);
Chaine NomSansExtension(const Chaine& AChemin);
Chaine Extension(const Chaine& AChemin);
// The path with AExtension (dot included, may be empty) in place of its own.
Chaine ChangerExtension(const Chaine& AChemin, const Chaine& AExtension);
// ADossier and ANom joined by one "/".
Chaine Joindre(const Chaine& ADossier, const Chaine& ANom);

}  // namespace NetBaseChemins
