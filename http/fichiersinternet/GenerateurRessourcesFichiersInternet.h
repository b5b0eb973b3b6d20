#pragma once
// The build step that carries a browser client's files into the program's
// resources (ressources/RCDATA): each file a sub-declaration lists is copied
// byte for byte under its resource name, and each copied declaration gets
// the "CRC" attributes of what it names, computed with the program's
// protection text (ProtectionCRCFichierRessource.h): a file's digest on its
// "fichier" element, a sub-declaration's on its "declaration" element of
// the main declaration. Group entries ("regrouper") carry no digest; the
// debugging entries ("DEBUG") are never read from resources and are not
// copied. The declarations on disk are left as they are.
#include <vector>

#include "platform/Texte.h"

namespace GenerateurRessourcesFichiersInternet {

// AChemin: the folder that holds "wwwroot"; ANomFichier: the main
// declaration under "wwwroot\" ("Espace\Declaration\main.xml");
// ADossierRessources: the RCDATA folder written to. Raises Exception naming
// the file when the main declaration, a sub-declaration or a declared file
// cannot be found along the declared folders. Answers the resource names
// written.
std::vector<Chaine> Generer(const Chaine& AChemin, const Chaine& ANomFichier, const Chaine& ANomInstance,
                            const Chaine& ADossierRessources);

}  // namespace GenerateurRessourcesFichiersInternet
