#pragma once
// The call wrappers of the pupils' absence service on the current base (the
// interface and its getter: services/interfaces/ServiceTrv_AbsenceEleve.h).
// Each makes one call and answers True, or False when the call raised or
// returned an error result (AppelService.h). The "Courante" forms act on the
// current article of the absences' cursor; the creation makes the new
// absence current. Main thread only.
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/TableauDynamique.h"

struct TypeAbsenceEleve;

namespace ServiceTrv_AbsenceEleve {

// The cursor's access to the created absence answers.
bool CreerEtAcceder(TypeAbsenceEleve& AAbsenceEleve, Boolean AAffecterStatutMotif);
bool ModifierPlaceFin(uint32_t ANumero, uint32_t APlaceFin);
bool ModifierPlaceFinCourante(uint32_t APlaceFin);
bool ModifierDJBulletin(uint32_t ANumero, uint32_t ADJBulletin);
bool ModifierDJBulletinCourante(uint32_t ADJBulletin);
bool ConvertirSuivantJoursOuvresEtFeries(Boolean AActualiserDJBulletin);
bool Supprimer(uint32_t ANumero);
bool SupprimerCourante();
// No call for an empty array; goes on past a refused absence.
bool SupprimerTableau(TOpenArray<uint32_t> ATableau);

}  // namespace ServiceTrv_AbsenceEleve
