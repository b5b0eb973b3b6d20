#pragma once
// The call wrappers of the pupils' service interface on the current base
// (the interface and its getter: storage/ServiceTrv_Eleve.h). Each makes
// one call and answers True, or False when the call raised or returned an
// error result (AppelService.h); the array forms make no call for an empty
// array and go on past a refused pupil (OOT_ContinuerSiErreur). Main thread
// only.
#include <cstdint>

#include "platform/TableauDynamique.h"

struct TypeLoginCrypte;

namespace ServiceTrv_Eleve {

bool ModifierIdPrv(uint32_t ANumeroEleve, uint32_t AIdPrv);
bool ModifierEmailAutorise(uint32_t ANumeroEleve, bool AEmailAutorise);
bool ModifierDernierEtablissementTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroEtablissement);
// The login goes as its 136 hexadecimal characters.
bool ModifierLoginCAS(uint32_t ANumeroEleve, const TypeLoginCrypte& ALogin);
bool ModifierExamenScolaireTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroExamenScolaire);

}  // namespace ServiceTrv_Eleve
