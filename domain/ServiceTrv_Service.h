#pragma once
// The call wrappers of the teaching services' interface on the current base
// (the interface and its getter: storage/ServiceTrv_Service.h). Each makes
// one call and answers True, or False when the call raised or returned an
// error result (AppelService.h): the conversions after a load rely on it,
// a refused creation or deletion leaving the row as it was. Main thread
// only.
#include <cstdint>

#include "platform/TableauDynamique.h"

struct TypeService;

namespace ServiceTrv_Service {

// Creates the service; on success the new service is made current and the
// answer is that of the cursor's access.
bool CreerService(TypeService& AService, TOpenArray<uint32_t> ATabNoCoEnseignant);
bool CreerServicePartieGroupePourClasse(uint32_t ANumeroServiceGroupe, uint32_t ANumeroClasse,
                                        uint32_t& ANumeroCree);
bool ModifierService(uint32_t ANumeroService, TypeService& AService);
// The service under the services' cursor.
bool ModifierServiceCourant(TypeService& AService);
bool ModifierVolumeHoraire(uint32_t ANumeroService, uint32_t AVolumeHoraire);
bool ModifierVolumeHoraireServiceCourant(uint32_t AVolumeHoraire);
bool SupprimerService(uint32_t ANumeroService);
bool SupprimerServiceCourant();

}  // namespace ServiceTrv_Service
