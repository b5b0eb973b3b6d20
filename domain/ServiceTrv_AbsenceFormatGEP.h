#pragma once
// The call wrappers of the service of absences and latenesses in the
// administrative import's form, on the current base (the interface and its
// getter: services/interfaces/ServiceTrv_AbsenceFormatGEP.h). Each makes
// one call and answers False when it raised; a creation makes the new row
// current. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"

namespace ServiceTrv_AbsenceFormatGEP {

bool CreerAbsenceEtAcceder(uint32_t ANumeroEleve, uint32_t ANumeroMotif, TDateTime ADateHeureDebut,
                           TDateTime ADateHeureFin, float ADjAjustees);
bool CreerRetardEtAcceder(uint32_t ANumeroEleve, uint32_t ANumeroMotif, TDateTime ADateHeureDebut,
                          TDateTime ADateHeureFin, uint32_t ANbRetards);
bool Supprimer(uint32_t ANumero);
bool SupprimerCourant();

}  // namespace ServiceTrv_AbsenceFormatGEP
