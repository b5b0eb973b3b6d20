#pragma once
// The call wrappers of the classes' service interface on the current base
// (the interface and its getter: storage/ServiceTrv_Classe.h). Each makes one
// call and answers True, or False when the call raised or returned an error
// result (AppelService.h). Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"

namespace ServiceTrv_Classe {

bool ModifierProfPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur);
bool ModifierProfPrincipalClasseCourante(uint32_t ANumeroProfesseur);
bool ModifierProfPrincipal2(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur);
bool ModifierProfPrincipal2ClasseCourante(uint32_t ANumeroProfesseur);
bool ModifierDatePublierBrevet(uint32_t ANumeroClasse, TDateTime ADate);
bool ModifierMaquetteReleve(uint32_t ANumeroClasse, uint32_t ANumeroMaquetteReleve);
bool SupprimerClasse(uint32_t ANumeroClasse);

}  // namespace ServiceTrv_Classe
