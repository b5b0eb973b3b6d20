#pragma once
// What the credentials' checks and the split of a shared credential keep of
// a credential while they work on it: copies wiped when they go, and
// service calls whose refusal is an answer that carries nothing of it.
#include <cstddef>
#include <functional>

#include "tables/people/TableTrv_Authentifiant.h"

namespace AuthentifiantsVerification {

// Overwrites the bytes of a copy of a credential.
void Effacer(void* ADonnees, size_t ATaille);

// A whole credential record, wiped when it goes.
struct TAuthentifiantSecret {
  TypeAuthentifiant Valeur{};
  TAuthentifiantSecret() = default;
  explicit TAuthentifiantSecret(const TypeAuthentifiant& AValeur) : Valeur(AValeur) {}
  ~TAuthentifiantSecret() { Effacer(&Valeur, sizeof Valeur); }
  TAuthentifiantSecret(const TAuthentifiantSecret&) = delete;
  TAuthentifiantSecret& operator=(const TAuthentifiantSecret&) = delete;
};

// False when the call raised; the reason stays with the service, as it may
// hold a secret.
bool AppelSansErreur(const std::function<void()>& AAppel);

}  // namespace AuthentifiantsVerification
