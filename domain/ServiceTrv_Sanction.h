#pragma once
// The call wrappers of the sanctions' service (declared with its getter in
// services/interfaces/decl/ServiceTrv_Sanction.svc) on the current base's
// list of service proxies (one call each; False when
// it raised or answered an error, AppelService.h). "Courante": the sanction
// under the sanctions' cursor. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "services/interfaces/ServiceTrv_Sanction.h"

namespace ServiceTrv_Sanction {

bool ModifierDateDebut(uint32_t ANumero, TDateTime ADate);
bool ModifierDateDebutCourante(TDateTime ADate);
bool ModifierDateFin(uint32_t ANumero, TDateTime ADate);
bool ModifierDateFinCourante(TDateTime ADate);
// No call for an empty array; the others still go past a refused one.
bool DepersonnaliserTableau(TOpenArray<uint32_t> ATableau);
bool SupprimerToutes();

}  // namespace ServiceTrv_Sanction
