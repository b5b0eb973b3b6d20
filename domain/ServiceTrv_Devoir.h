#pragma once
// The call wrappers of the assignments' service interface on the current
// base (the interface and its getter: storage/ServiceTrv_Devoir.h), and
// those of the assignment-service links' interface (its getter:
// storage/ServiceTrv_RelationDevoirService.h). Each
// makes one call and answers True, or False when the call raised or
// returned an error result; the current forms use the cursor of the
// assignments (or links); the link creation makes the new link current.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"

namespace ServiceTrv_Devoir {

bool ModifierServiceDevoir(uint32_t ANumeroDevoir, uint32_t ANumeroService);
bool ModifierServiceDevoirCourant(uint32_t ANumeroService);
bool ModifierModificationClient(uint32_t ANumeroDevoir, bool AValeur);
bool ModifierModificationClientCourant(bool AValeur);
bool SupprimerDevoir(uint32_t ANumeroDevoir);
bool SupprimerDevoirCourant();
// Deletes the array's assignments, going on after a failure; no call for an
// empty array. True unless the call raised or its result reports an error.
bool SupprimerDevoirs(TOpenArray<uint32_t> ATableau);

}  // namespace ServiceTrv_Devoir

namespace ServiceTrv_RelationDevoirService {

bool AffecterDevoirAuService(uint32_t ANumeroDevoir, uint32_t ANumeroService, uint32_t APeriodePrincipale,
                             uint32_t APeriodeSecondaire);
bool ModifierServiceLien(uint32_t ANumeroLien, uint32_t ANumeroService);
bool ModifierServiceLienCourant(uint32_t ANumeroService);
bool DetruireLien(uint32_t ANumeroLien);
bool DetruireLienCourant();

}  // namespace ServiceTrv_RelationDevoirService
