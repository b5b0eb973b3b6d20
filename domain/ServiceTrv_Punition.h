#pragma once
// The call wrappers of the punishments' service interface (the interface
// and its getter: storage/ServiceTrv_Punition.h), on the current base's
// list of service proxies: one call each, False when it raised or answered
// an error (AppelService.h). "Courante": the punishment under the
// punishments' cursor. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"

namespace ServiceTrv_Punition {

bool ModifierNature(uint32_t ANumero, uint32_t ANature);
bool ModifierNatureCourante(uint32_t ANature);
bool ModifierDateDemande(uint32_t ANumero, TDateTime ADate);
bool ModifierDateDemandeCourante(TDateTime ADate);
bool ModifierRetenueMultiple(uint32_t ANumero, bool AValeur);
// No call for an empty array; the others still go past a refused one.
bool DepersonnaliserTableau(TOpenArray<uint32_t> ATableau);
bool SupprimerToutes();

}  // namespace ServiceTrv_Punition
