#pragma once
// The pupils' latenesses of the current base: the call wrappers of their
// service (the interface and its getter: services/interfaces/ServiceTrv_
// Retard.h; each makes one call and answers False when it raised or returned
// an error result), the walks over latenesses, and the count of a pupil's
// latenesses. Main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"

namespace ServiceTrv_Retard {

// The created lateness becomes current; the cursor's access answers.
bool CreerEtAcceder(uint32_t ANumeroEleve, uint32_t APlace, uint32_t ANumeroMotif, uint32_t ADuree,
                    uint32_t ANumeroProfesseur);
bool Supprimer(uint32_t ANumero);
bool SupprimerCourant();
bool SupprimerTableau(TOpenArray<uint32_t> ATableau);
bool ConvertirSuivantJoursOuvresEtFeries();

// Every lateness, then those of the current pupil by place: each made
// current until the routine answers True; the cursor is put back.
bool PourChaqueRetard(const TypeFonctionParcours& ARoutine);
bool PourChaqueRetardDeLEleveCourant(const TypeFonctionParcours& ARoutine);
// The current pupil's latenesses whose day lies within the dates, those of
// an exemption reason left out.
int32_t NombreRetardsDeLEleveCourantSurLaPeriode(TDateTime ADateDebut, TDateTime ADateFin);

}  // namespace ServiceTrv_Retard
