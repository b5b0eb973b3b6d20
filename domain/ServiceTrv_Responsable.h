#pragma once
// The call wrappers of the guardians' service interface (the interface and
// its getter: storage/ServiceTrv_Responsable.h), on the service list of the
// school base object of the current base number as the list of open bases
// holds it. Each makes one call and answers True, or False when the call
// raised or returned an error result (AppelService.h). Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"

struct TypeCoordonnees;
struct TypeLoginCrypte;
struct TypeResponsable;

namespace ServiceTrv_Responsable {

bool ModifierSurModeleAvecCoordonnees(uint32_t ANumero, TypeResponsable& AResponsable, TypeCoordonnees& ACoordonnees);
// The login goes as its 136 hexadecimal characters.
bool ModifierLoginCAS(uint32_t ANumero, const TypeLoginCrypte& ALogin);
bool ModifierAutorisationSMS(uint32_t ANumero, bool AAutorise);
bool Supprimer(uint32_t ANumero);
// No call for an empty array; the others still go past a refused guardian
// (OOT_ContinuerSiErreur).
bool SupprimerTableau(TOpenArray<uint32_t> ATableau);

}  // namespace ServiceTrv_Responsable
