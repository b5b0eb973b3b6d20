#pragma once
// The helpers that merge the refusals that the timetable operations of the
// course services return (the types travel with the services' calls, in
// services/interfaces/Types_TraitementEmploiDuTemps.h): a multiple refusal
// counts each code at most once per entry when built through these helpers.
#include "services/interfaces/Types_TraitementEmploiDuTemps.h"

namespace Types_TraitementEmploiDuTemps {

// The set of the codes present; codes above cCodeRefusMax are left out.
void RefusMultipleVersRefus(const TypeRefusMultiple& ARefus, TypeRefus& AEnsemble);
// One more of ACode: its entry's count grows, or (ACode, 1) is appended.
void AjouterCodeRefus(TypeRefusMultiple& ARefus, uint8_t ACode);
// Each code of the set, ascending, added once; True when the set was empty.
bool AjouterRefus(TypeRefusMultiple& ARefus, const TypeRefus& AEnsemble);
// Each entry of AAutre in order: added to the entry of its code, or appended.
void AjouterRefusMultiple(TypeRefusMultiple& ARefus, const TypeRefusMultiple& AAutre);
void InitialiserResultatPlacement(TypeResultatPlacement& AResultat);

}  // namespace Types_TraitementEmploiDuTemps
