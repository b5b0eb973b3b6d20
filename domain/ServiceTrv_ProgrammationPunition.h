#pragma once
// The call wrappers of the punishments' scheduling service (the interface
// and its getter: storage/ServiceTrv_ProgrammationPunition.h), on the
// current base's list of service proxies: one call each, False when it
// raised (AppelService.h). Main thread only.
#include <cstdint>

struct TypeDuree;
struct TypeProgrammationPunition;

namespace ServiceTrv_ProgrammationPunition {

// Creates the scheduling row; the new row becomes current.
bool CreerSurModeleEtAcceder(TypeProgrammationPunition& ARecord);
bool ModifierDureeExecution(uint32_t ANumero, const TypeDuree& ADuree);
bool Supprimer(uint32_t ANumero);

}  // namespace ServiceTrv_ProgrammationPunition
