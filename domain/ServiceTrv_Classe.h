#pragma once
// The call wrappers of the classes' service interface on the current base
// (the interface and its getter: storage/ServiceTrv_Classe.h). Each makes one
// call and answers True, or False when the call raised or returned an error
// result (AppelService.h). Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"

class TBaseXiTrv;

namespace ServiceTrv_Classe {

bool ModifierProfPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur);
bool ModifierProfPrincipalClasseCourante(uint32_t ANumeroProfesseur);
bool ModifierProfPrincipal2(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur);
bool ModifierProfPrincipal2ClasseCourante(uint32_t ANumeroProfesseur);
bool ModifierDatePublierBrevet(uint32_t ANumeroClasse, TDateTime ADate);
bool ModifierMaquetteReleve(uint32_t ANumeroClasse, uint32_t ANumeroMaquetteReleve);
bool SupprimerClasse(uint32_t ANumeroClasse);
// Every third-year class of the base gets, through that base's classes'
// interface, the default publication date of the exam results for its
// marking kind (0 for a class without one); a refused change is passed
// over. The number of classes changed.
int32_t InitialiserDatesPublierBrevet(TBaseXiTrv* ABase);

}  // namespace ServiceTrv_Classe
