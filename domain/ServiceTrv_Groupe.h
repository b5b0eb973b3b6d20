#pragma once
// The call wrappers of the groups' and levels' service interfaces on the
// current base (the interfaces and getters: storage/ServiceTrv_Groupe.h and
// storage/ServiceTrv_Niveau.h). Each makes one call and answers True, or
// False when the call raised or returned an error result (AppelService.h).
// Main thread only.
#include <cstdint>

#include "platform/Texte.h"
#include "tables/structure/Type_GenreNotation.h"

namespace ServiceTrv_Groupe {

bool SupprimerGroupe(uint32_t ANumeroGroupe);
bool ModifierNomQEL(uint32_t ANumeroGroupe, const Chaine& ANom);
bool ModifierNomVIRAMEL(uint32_t ANumeroGroupe, const Chaine& ANom);
bool ModifierGenreNotation(uint32_t ANumeroGroupe, TypeGenreNotation AGenreNotation);
// The group under the groups' cursor.
bool ModifierGenreNotationGroupeCourant(TypeGenreNotation AGenreNotation);

}  // namespace ServiceTrv_Groupe

namespace ServiceTrv_Niveau {

bool SupprimerNiveau(uint32_t ANumeroNiveau);

}  // namespace ServiceTrv_Niveau
