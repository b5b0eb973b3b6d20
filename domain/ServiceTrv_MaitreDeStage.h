#pragma once
// The call wrappers of the internship masters' service interface (the
// interface and its getter: storage/ServiceTrv_MaitreDeStage.h), on the
// current base's list of service proxies. Each makes one call and answers
// True, or False when the call raised (AppelService.h). Main thread only.
#include <cstdint>

struct TypeLoginCrypte;

namespace ServiceTrv_MaitreDeStage {

bool ModifierDestinataireCourrier(uint32_t ANumero, bool AValeur);
bool ModifierDestinataireBulletin(uint32_t ANumero, bool AValeur);
bool ModifierSMSAutorise(uint32_t ANumero, bool AValeur);
// The login goes as its 136 hexadecimal characters.
bool ModifierLoginCAS(uint32_t ANumero, const TypeLoginCrypte& ALogin);

}  // namespace ServiceTrv_MaitreDeStage
