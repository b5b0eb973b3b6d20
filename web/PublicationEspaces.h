#pragma once
// What the space pages read of the publication and of the published base:
// whether publication runs and which spaces it shows (the publication
// manager registered under IGestionPublicationServeurHttp; without one,
// nothing runs and nothing is published), the page name of a space, and the
// establishment's name and a space's colour theme (the base of the current
// base number; empty and 0 without one), and the texts every page of the
// spaces shares. Main thread only.
#include <cstdint>

#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "shell/GestionnaireTraductionHttp.h"

namespace PublicationEspaces {

bool PublicationActive();
bool EspacePublie(TypeGenreEspace AGenreEspace);
// The space pages check the browser (true without a manager).
bool ControleNavigateur();
// The desktop spaces published, and the one when exactly one is
// (Espace_Commun otherwise).
int32_t NombreEspacesPublies();
TypeGenreEspace EspaceUniquePublie();
// "professeur.html" and the others; empty for the common space.
Chaine NomPageEspace(TypeGenreEspace AGenreEspace);

Chaine NomEtablissement();
// The "Theme" of the space's web-publication row (its desktop counterpart
// for a mobile space).
uint32_t ThemeDEspace(TypeGenreEspace AGenreEspace);

// The program's version on four numbers; empty when the application has
// not registered its information.
Chaine TexteVersionApplication();
// The pages' title, the establishment's name (HTML-encoded) in place of
// "%etablissement".
Chaine TitrePage();
// The maker's copyright line with the program's version.
Chaine LigneCopyright();
// The maker's line of the common page and of the parameters under APere:
// "LienSiteMorvaneKelsa" then "Version" (strings), the version in the
// title's "%version".
void AjouterVersion(const IXMLNode& APere);

}  // namespace PublicationEspaces
