#pragma once
// The space-kind routines of the request layer: mobile and full kinds, the
// space buttons of the common page, the spaces' translated names, and the
// journal name of an error code.
#include <cstdint>

#include "platform/Texte.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "web/TypeHttpErreurRequete.h"

// Mobile kinds 6, 7, 8 and 9 to pupil, parent, teacher and common; others
// unchanged.
TypeGenreEspace EspaceMobileToEspace(TypeGenreEspace AGenreEspace);
// Common, teacher, parent and pupil to their mobile kinds 9, 8, 7 and 6;
// others unchanged.
TypeGenreEspace EspaceToEspaceMobileComplet(TypeGenreEspace AGenreEspace);
// Kinds 6 to 9.
bool EstUnEspaceMobile(TypeGenreEspace AGenreEspace);

// The space buttons of the common page, in their order: teachers,
// school-life staff, parents, pupils, companies, academy; any other number
// gives the common kind.
int32_t NombreBoutonsEspace();
TypeGenreEspace GenreEspaceDuBouton(int32_t ANumeroBouton);

// The translated name of a space with a name ("Professeurs", ...), preceded
// by the translated "Espace" and a blank when AAvecPrefixe; the empty text
// for every other kind, prefix included.
Chaine LibelleDEspace(TypeGenreEspace AGenreEspace, bool AAvecPrefixe);

// The name of the code ("HttpErreurRequete_PageExpiree_6"), the empty text
// for no error or a value outside the enumeration.
Chaine LibelleErreurRequete(TypeHttpErreurRequete AErreur);
