#pragma once
// What the services of the events that incident files hold (punishments,
// sanctions) do alike when such an event goes or leaves its files. Main
// thread only.
#include <cstdint>

#include "tables/teaching/Type_GenreElementDossier.h"

class TServiceLocal;

namespace DossiersIncidents {

// The file elements naming event AElement of kind AGenre deleted, then the
// files it was the only element of (found before the elements go), each
// through its service; inside the caller's transaction. No call when the
// event is in no file.
void RetirerDesDossiers(const TServiceLocal& AService, uint32_t AElement, TypeGenreElementDossier AGenre);

}  // namespace DossiersIncidents
