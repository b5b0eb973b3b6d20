#pragma once
// The call wrappers of the teachers' service interface on the current base
// (the interface and its getter: storage/ServiceTrv_Professeur.h). Each makes
// one call and answers True, or False when the call raised or returned an
// error result (AppelService.h). Logins and passwords go as the hexadecimal
// characters of their scrambled forms, never in clear. Main thread only.
#include <cstdint>

struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;
struct TypeProfesseur;

namespace ServiceTrv_Professeur {

bool SupprimerProfesseur(uint32_t ANumeroProfesseur);
bool ModifierProfesseur(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur, bool ATenterDeRestaurer);
bool ModifierMotDePasseInternet(uint32_t ANumeroProfesseur, const TypeMotDePasseCrypte& AMotDePasse,
                                bool AMasquerLeMot);
bool ModifierLoginInternet(uint32_t ANumeroProfesseur, const TypeLoginCrypte& ALogin);
bool ModifierLoginCAS(uint32_t ANumeroProfesseur, const TypeLoginCrypte& ALogin);
bool ModifierMotDePasseTessarin(uint32_t ANumeroProfesseur, const TypeMotDePasseCrypte& AMotDePasse,
                                bool AMasquerLeMot);

}  // namespace ServiceTrv_Professeur
